/*
 * Checks the museum's configuration tables against themselves and one another, so that a number
 * edited in one table still fits the rest. Small helpers turn a formula row and a level into an
 * exhibit's coins or influence there, and the tests on growth and on reaching museum levels build
 * on them. Many checks compare a row with its index or with the row before it, so the order of
 * rows counts as content too.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "config/content/Content.h"

namespace {

using namespace testing;

// Multiplies ValueA by ValueB once per step and rounds up: with ValueA 100 and ValueB 1.5, two
// steps give 225 and no step gives 100. The result stays a double, so amounts beyond the range of
// int can still be compared with INT_MAX.
double Grown(int formula, int steps) {
    const FormulaConfigData& row = Table<FormulaConfigDatabase>().Require(formula);
    return std::ceil(std::pow(double{row.ValueB}, steps) * double{row.ValueA});
}

bool IsBreak(const TreasureUpGradeConfigData& exhibit, int level) {
    return std::ranges::count(exhibit.Break, level) > 0;
}

// Level 1 takes no step of growth. A break level swaps in another formula but keeps the exponent
// of its level.
double Coin(const TreasureUpGradeConfigData& exhibit, int level) {
    return Grown(IsBreak(exhibit, level) ? exhibit.CoinBreak : exhibit.Coin, level - 1);
}

double Influence(const TreasureUpGradeConfigData& exhibit, int level) {
    return Grown(IsBreak(exhibit, level) ? exhibit.InfluenceBreak : exhibit.Influence, level - 1);
}

TEST_F(Content, PriceAndEquipmentLevelsFormALadder) {
    const auto& rows = Rows<ExhibitConfigDatabase>();
    ASSERT_GE(rows.size(), 15u) << "level 15 starts the click stars";
    EXPECT_TRUE(rows[0]->RoomNum == 1 && rows[0]->npcPara <= 4) << "level 1 names a spot that is open from the start";
    EachRow<ExhibitConfigDatabase>([&](const ExhibitConfigData& row, int index) {
        EXPECT_EQ(row.expoLv, index + 1);
        EXPECT_THAT(row.RoomNum, InRange(1, 3));
        EXPECT_THAT(row.npcPara, InRange(1, 9));
        EXPECT_THAT(row.expoRes, MatchesRegex(fmt::format("{}_[0-9]+", row.RoomNum)));
        const bool top = &row == rows.back();
        for (double price : {row.costMoney, row.roomMoney}) EXPECT_TRUE(top ? price == -1 : price > 0);
        if (top || index == 0) return;
        for (auto bar : {&ExhibitConfigData::costProgress, &ExhibitConfigData::roomProgress}) {
            const float before = rows[index - 1]->*bar;
            // Bars of 0.5, 1, 0.25 pass, since the drop follows a full bar; 0.5, 0.25 fails.
            EXPECT_TRUE(row.*bar <= 1 && (row.*bar > before || before == 1)) << "a bar fills before it starts again";
        }
    });
}

TEST_F(Content, CultivationLinesAgreeWithTheLevelsThatHallsGrant) {
    std::map<int, std::vector<const DecoConfigData*>> lines;
    EachRow<DecoConfigDatabase>([&](const DecoConfigData& row, int) {
        // Added before the comparison, so the line's size is the level expected here: its third
        // row must say 3, even if rows of other lines stand between.
        lines[row.CultivteID].push_back(&row);
        EXPECT_EQ(row.CultivteLvl, std::ssize(lines[row.CultivteID]));
        EXPECT_EQ(row.EffectType, row.CultivteID <= 2 ? 3 - row.CultivteID : row.CultivteID);
        EXPECT_EQ(row.CostType, 2) << "the red dot compares every price with the diamonds";
        EXPECT_GT(row.EffectValue, 0);
    });
    ASSERT_THAT(lines, ElementsAre(Key(1), Key(2), Key(3), Key(4), Key(5)));
    EachRow<DecoConfigDatabase>([&](const DecoConfigData& row, int) {
        // Needs a second pass, because the last row of a line is known only once the lines are
        // complete.
        EXPECT_EQ(row.UpCostCount == 0, &row == lines[row.CultivteID].back()) << "only the top row is free";
    });
    EXPECT_EQ(lines[1].at(3)->EffectValue, 2.5f);
    EXPECT_EQ(lines[1].at(6)->EffectValue, 1.5f);
    ASSERT_EQ(lines[2].size(), 15u);
    for (int level = 10; level <= 15; ++level) EXPECT_EQ(lines[2][level - 1]->EffectValue, level);
}

TEST_F(Content, EachStandOpensAtALevelOfItsOwn) {
    const ShowTableConfigData& first = Table<ShowTableConfigDatabase>().Require(1);
    EXPECT_TRUE(first.Unlock == 1 && first.TreasureID == 0) << "the tutorial fills stand 1";
    std::set<int> levels;
    EachRow<ShowTableConfigDatabase>([&](const ShowTableConfigData& row, int index) {
        EXPECT_EQ(row.ID, index + 1);
        EXPECT_THAT(row.DirecTion, AnyOf(1, -1));
        if (row.Unlock == 1) {
            EXPECT_EQ(row.UnlockLevel, 0);
        } else {
            EXPECT_THAT(row.UnlockLevel, InRange(2, Table<LevelUpConfigDatabase>().GetCount()));
            EXPECT_TRUE(levels.insert(row.UnlockLevel).second);
        }
    });
}

TEST_F(Content, ANewGameHasOneExhibitForTheTutorial) {
    const auto owned = Table<TreasureConfigDatabase>().FindAll([](const auto& row) { return row.IsHave == 1; });
    ASSERT_EQ(owned.size(), 1u);
    const auto& exhibit = Table<TreasureUpGradeConfigDatabase>().Require(owned[0]->ID);
    EXPECT_THAT(exhibit.ShowTableId, AnyOf(0, 1));
    EXPECT_FALSE(IsBreak(exhibit, 2));
    EXPECT_LT(Influence(exhibit, 1), Table<LevelUpConfigDatabase>().Require(1).MaxEffect);
    EXPECT_TRUE(Table<TreasureConfigDatabase>().GetDataByKey(99004)) << "a developer key grants it";

    // The loop below pairs the two tables by index, which needs equal lengths and the same order
    // of IDs.
    ASSERT_EQ(Rows<TreasureConfigDatabase>().size(), Rows<TreasureUpGradeConfigDatabase>().size());
    EachRow<TreasureConfigDatabase>([](const TreasureConfigData& row, int index) {
        EXPECT_EQ(row.ID, Rows<TreasureUpGradeConfigDatabase>()[index]->ID);
        EXPECT_EQ(row.TreasureState, 0);
        ASSERT_EQ(row.UnlockAwrad.size(), 2u);
        EXPECT_NE(Item(row.UnlockAwrad[0]).ItemType, kExhibit);
        EXPECT_GT(row.UnlockAwrad[1], 0);
    });
}

TEST_F(Content, ExhibitsGainWithEveryLevelAndNeverOverflow) {
    EachRow<TreasureUpGradeConfigDatabase>([](const TreasureUpGradeConfigData& row, int) {
        EXPECT_THAT(row.Rare, InRange(1, 3));
        EXPECT_THAT(row.DirecTion, AnyOf(1, -1));
        EXPECT_THAT(row.Break, Each(InRange(2, row.Max)));
        // Break[i] and BreakItem[i] belong together; the test of the open maps reads them by the
        // same index.
        EXPECT_EQ(row.BreakItem.size(), row.Break.size());
        for (int key : row.BreakItem) Table<BreakItemConfigDatabase>().Require(key);
        // Break levels use a formula of their own, so growth can falter where the two meet. If
        // ValueA 10 and ValueB 1.5 give 23 at level 3, a break formula with 5 and 1.5 gives 17 at
        // level 4 and fails here.
        for (int level = 2; level <= row.Max; ++level) {
            EXPECT_GT(Coin(row, level), Coin(row, level - 1)) << "level " << level;
            EXPECT_GT(Influence(row, level), Influence(row, level - 1)) << "level " << level;
        }
        // Worked out in double, where a product above INT_MAX shows as too large instead of
        // overflowing.
        EXPECT_LE(Grown(row.CoinFormula, row.Max) * row.Max * 15, INT_MAX) << "the price";
        EXPECT_LE(Coin(row, row.Max) * 5 * Table<ShowTableConfigDatabase>().GetCount(), INT_MAX) << "an income tick";
    });
    EachRow<BreakItemConfigDatabase>([](const BreakItemConfigData& row, int) {
        EXPECT_NE(row.ID, 0) << "0 stands for a level that is no break";
        EXPECT_THAT(Materials(row), AllOf(Not(IsEmpty()), Each(Pair(Truly(IsMaterial), Gt(0)))));
    });
}

TEST_F(Content, VisitorKindsHaveConsecutiveLevelsAndAChanceToAppear) {
    const auto& rows = Rows<CustomerConfigDatabase>();
    int weights = 0;
    for (const auto* row : rows) weights += row->refreshWeight;
    EachRow<CustomerConfigDatabase>([&](const CustomerConfigData& row, int index) {
        // Type 2 at level 3 has the Id 2003, which is what lets the lookup below find the level
        // before it as Id - 1.
        EXPECT_EQ(row.Id, row.type * 1000 + row.level);
        if (index > 0) {
            EXPECT_GT(row.Id, rows[index - 1]->Id);
        }
        if (row.level > 1) Table<CustomerConfigDatabase>().Require(row.Id - 1);
        EXPECT_GE(row.refreshWeight * 200, weights) << "a share below 0.5 % is rounded to none";
        EXPECT_THAT(row.effectType, AnyOf(1, 2));
        const auto unlocks = [&](const LevelUpConfigData& level) {
            return level.UnlockType == 1 && level.UnlockCustomer == row.Id;
        };
        // A kind joins at its level 1 through exactly one museum level. The first row and the
        // higher levels of a kind must not be unlocked this way.
        EXPECT_EQ(Table<LevelUpConfigDatabase>().FindAll(unlocks).size(), index > 0 && row.level == 1 ? 1u : 0u);
    });
}

TEST_F(Content, MuseumLevelsJoinUpAndOpenTheMapsInOrder) {
    int influence = 0;
    std::vector<int> maps;
    EachRow<LevelUpConfigDatabase>([&](const LevelUpConfigData& row, int index) {
        EXPECT_EQ(row.Key, index + 1);
        // Here influence is the previous row's MaxEffect, or 0 at first, so the ranges meet
        // without a gap: after 0 to 50 comes one that starts at 50.
        EXPECT_EQ(row.MinEffect, influence);
        EXPECT_GT(row.MaxEffect, row.MinEffect);
        EXPECT_EQ(row.ItemType.size(), 2u);
        influence = row.MaxEffect;
        if (row.UnlockType == 1) Table<CustomerConfigDatabase>().Require(row.UnlockCustomer);
        if (row.UnlockType == 2) maps.push_back(row.UnlockMap);
        Table<AccountConfigDatabase>().Require(row.Key);
    });
    EXPECT_THAT(maps, ElementsAre(2, 3, 4));
    EXPECT_EQ(Rows<LevelUpConfigDatabase>().back()->UnlockType, 0) << "nobody rises from the top level";
}

TEST_F(Content, ExhibitsFromTheOpenMapsAreEnoughForEveryLevel) {
    int openMaps = 1;
    // Finds the level an exhibit can reach with the maps open so far, by stopping just below the
    // first break that needs a material from a later map. With breaks at 5 and 10, two maps open
    // and a material of Way 3 for the second break, it gives 9. It reads openMaps by reference, so
    // its answer follows the loop below.
    const auto highestLevel = [&](const TreasureUpGradeConfigData& exhibit) {
        for (std::size_t i = 0; i < exhibit.Break.size(); ++i) {
            for (auto [id, count] : Materials(Table<BreakItemConfigDatabase>().Require(exhibit.BreakItem.at(i)))) {
                if (Item(id).Way > openMaps) return exhibit.Break[i] - 1;
            }
        }
        return exhibit.Max;
    };
    EachRow<LevelUpConfigDatabase>([&](const LevelUpConfigData& row, int) {
        if (&row == Rows<LevelUpConfigDatabase>().back()) return;
        double attainable = 0;
        for (const auto* exhibit : Rows<TreasureUpGradeConfigDatabase>()) {
            if (exhibit->ProduceKey <= openMaps) attainable += Influence(*exhibit, highestLevel(*exhibit));
        }
        // Checked before this row's own map is counted, because that map opens only on leaving the
        // level.
        EXPECT_LE(row.MaxEffect, attainable);
        if (row.UnlockType == 2) ++openMaps;
    });
}

}  // namespace
