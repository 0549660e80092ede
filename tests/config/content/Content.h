#pragma once

#include <set>

#include <fmt/core.h>

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "config/ItemTables.h"
#include "config/MuseumTables.h"
#include "config/ProgressTables.h"
#include "config/SettingTables.h"
#include "config/TreasureTables.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

/// Holds the shipped rows to what the game's code takes for granted about them. A failure names table, row and rule.
class Content : public testing::Test {
protected:
    static constexpr int kGold = 4001;
    static constexpr int kMaps = 4;
    static constexpr int kFirstMuseumEvent = 101;  ///< the museum draws its events from these nine
    static constexpr int kLastMuseumEvent = 109;

    enum ItemType { kExplorerMaterial = 1, kExhibitMaterial, kUnlisted, kBox, kBoardTool, kExhibit };
    enum PointType { kPickup, kCombat, kTrap, kTreasure, kEvent };

    using Pairs = std::vector<std::pair<int, int>>;

    template <class Database>
    static const auto& Rows() {
        return Table<Database>().FindAll();
    }

    /// Runs `check` on each row and its position, and puts the table and the data row into any failure.
    template <class Database, class Check>
    static void EachRow(Check check) {
        int index = 0;
        for (const auto* row : Rows<Database>()) {
            SCOPED_TRACE(fmt::format("{}, data row {}", Database::DATA_PATH, index + 1));
            EXPECT_NO_THROW(check(*row, index));
            ++index;
        }
    }

    static Pairs InPairs(const std::vector<int>& list) {
        EXPECT_EQ(list.size() % 2, 0u) << "a list of pairs";
        Pairs pairs;
        for (std::size_t i = 0; i + 1 < list.size(); i += 2) pairs.emplace_back(list[i], list[i + 1]);
        return pairs;
    }

    template <class BreakRow>
    static Pairs Materials(const BreakRow& row) {
        Pairs pairs{{row.Item1, row.ItemNum1}, {row.Item2, row.ItemNum2}, {row.Item3, row.ItemNum3}};
        while (!pairs.empty() && pairs.back().first == 0) pairs.pop_back();
        return pairs;
    }

    static const ItemConfigData& Item(int id) { return Table<ItemConfigDatabase>().Require(id); }
    static bool IsMaterial(int id) { return Item(id).ItemType <= kExhibitMaterial; }
    static bool IsInBackpack(int id) { return Item(id).ItemType != kUnlisted && Item(id).ItemType != kExhibit; }

    TestWorld world;
};

inline auto InRange(double least, double most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}
