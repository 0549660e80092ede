/*
 * Checks the shipped expedition rows against one another: items, boxes, events, points, maps and
 * explorers. At its centre, Yield follows a map to its points, from there to outcome keys and
 * their rewards, and on into boxes. Tests compare that set with what the item and map rows
 * promise. Links between tables are mostly followed with Require, so a key that leads nowhere
 * fails the row that names it.
 */
#include <map>

#include "config/content/Content.h"

namespace {

using namespace testing;

// Keys tell events and outcomes apart: museum events have 101 to 109, board events 500 to 999 and
// outcomes 1000 upwards.
constexpr int kFirstBoardEvent = 500;
constexpr int kFirstOutcome = 1000;
constexpr int kTutorialEvent = 508;
constexpr int kRewardRows = 3;
// Items with an effect up to this one need a board, so rewards given elsewhere must have a higher
// one.
constexpr int kLastBoardEffect = 3;

class ExpeditionContent : public Content {
protected:
    static std::vector<int> Answers(int event) {
        const EventConfigData& row = Table<EventConfigDatabase>().Require(event);
        return {row.Effect1, row.Effect2};
    }

    // Finds the keys of the outcomes that a point can lead to. Treasures list them directly, an
    // event point lists events that lead on to two each, and combats and traps keep them in
    // separate lists for winning and losing.
    static std::vector<int> Outcomes(const MapPointConfigData& point) {
        // Just the first key of a pickup counts, so an item behind a later one is not taken as
        // won.
        if (point.EventType == kPickup) return {point.DesText.at(0)};
        if (point.EventType == kTreasure) return point.DesText;
        std::vector<int> keys;
        const auto add = [&](const std::vector<int>& more) { keys.insert(keys.end(), more.begin(), more.end()); };
        if (point.EventType == kEvent) {
            for (int event : point.DesText) add(Answers(event));
        } else {
            add(point.WinText);
            add(point.LoseText);
        }
        return keys;
    }

    static void AddGains(const std::vector<int>& rewards, std::set<int>& items) {
        for (auto [id, amount] : InPairs(rewards)) {
            // The amount is tested first so that a loss never enters the set: 4001, 100, 2001, -2
            // adds 4001 alone. The insert also marks what was visited, so a box that contains
            // itself, directly or through another box, cannot make the recursion endless.
            if (amount <= 0 || !items.insert(id).second) continue;
            if (Item(id).ItemType == kBox) AddGains(Table<BoxConfigDatabase>().Require(id).BoxItem, items);
        }
    }

    /// Everything that can be won on a map, also out of its boxes.
    static std::set<int> Yield(int map) {
        std::set<int> items;
        for (auto [point, count] : InPairs(Table<MapControlConfigDatabase>().Require(map).MaoPoint)) {
            for (int key : Outcomes(Table<MapPointConfigDatabase>().Require(point))) {
                AddGains(Table<EffectConfigDatabase>().Require(key).Value1, items);
            }
        }
        return items;
    }

    // Checks one list of id and amount pairs, such as 1001, 1, 4001, 50 for two rewards. `onBoard`
    // permits items that need a board.
    static void CheckRewards(const std::vector<int>& rewards, bool onBoard) {
        EXPECT_THAT(InPairs(rewards).size(), InRange(1, kRewardRows));
        for (auto [id, amount] : InPairs(rewards)) {
            EXPECT_TRUE(onBoard || Item(id).ItemEffect > kLastBoardEffect) << id << " needs a board";
            // An amount of zero or less is accepted for unlisted items alone.
            EXPECT_TRUE(amount > 0 || Item(id).ItemType == kUnlisted) << id << " could fall below zero";
        }
    }
};

TEST_F(ExpeditionContent, ItemsThatCodeNamesAreWhatItExpects) {
    for (int tool : {1001, 1002, 1003}) EXPECT_EQ(Item(tool).ItemType, kBoardTool);
    for (int starter : {2001, 2002, 2003}) EXPECT_EQ(Item(starter).ItemType, kExplorerMaterial);
    EXPECT_EQ(Item(kGold).ItemEffect, 5);
    EXPECT_EQ(Item(kGold).Way, 1);
    EXPECT_EQ(Item(4002).ItemEffect, 6);
    EachRow<ItemConfigDatabase>([](const ItemConfigData& row, int) {
        EXPECT_GT(row.ID, 0);
        EXPECT_EQ(row.Icon, row.ID);
        if (row.ItemType == kExhibit) {
            EXPECT_EQ(row.ItemEffect, 8);
            // Called for its failure: it throws when the item's value names no exhibit.
            Table<TreasureUpGradeConfigDatabase>().Require(row.ItemValue);
        } else if (row.ItemType == kUnlisted) {
            EXPECT_THAT(row.ItemEffect, AnyOf(0, 1, 2, 3, 5, 6, 7));
        } else {
            EXPECT_EQ(row.ItemEffect, 4);
        }
        // Comparing the two conditions catches both a box without contents and contents for an
        // item that is no box.
        EXPECT_EQ(row.ItemType == kBox, Table<BoxConfigDatabase>().GetDataByKey(row.ID) != nullptr);
    });
}

TEST_F(ExpeditionContent, EveryExhibitMaterialAndBoxIsWonWhereItsRowSays) {
    EachRow<TreasureUpGradeConfigDatabase>([](const TreasureUpGradeConfigData& row, int) {
        // The search covers items of any type, so another item whose ItemValue happens to equal an
        // exhibit's ID breaks the count of one.
        const auto items = Table<ItemConfigDatabase>().FindAll([&](auto& item) { return item.ItemValue == row.ID; });
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->ItemType, kExhibit);
        EXPECT_EQ(items[0]->Way, row.ProduceKey);
    });
    EachRow<ItemConfigDatabase>([](const ItemConfigData& row, int) {
        // The return skips this row alone. An unlisted item with a negative Way belongs to no map.
        if (row.ItemType == kUnlisted && row.Way < 0) return;
        ASSERT_THAT(row.Way, InRange(1, kMaps));
        // An exhibit with IsHave 1 does not have to be won on its map.
        if (row.ItemType == kExhibit && Table<TreasureConfigDatabase>().Require(row.ItemValue).IsHave == 1) return;
        EXPECT_THAT(Yield(row.Way), Contains(row.ID));
    });
}

TEST_F(ExpeditionContent, EventsOfferTwoDifferentOutcomesThatFitWhereTheyHappen) {
    for (int key = 101; key <= 109; ++key) EXPECT_TRUE(Table<EventConfigDatabase>().GetDataByKey(key)) << key;
    EXPECT_TRUE(Table<EventConfigDatabase>().GetDataByKey(kTutorialEvent));
    EXPECT_TRUE(Table<EffectConfigDatabase>().GetDataByKey(5002)) << "a developer key shows it";
    EachRow<EventConfigDatabase>([](const EventConfigData& row, int) {
        const bool inTheMuseum = row.Key >= kFirstMuseumEvent && row.Key <= kLastMuseumEvent;
        // Keys from 110 to 499 fall between the two ranges and fail.
        EXPECT_TRUE(inTheMuseum || (row.Key >= kFirstBoardEvent && row.Key < kFirstOutcome)) << "nobody raises it";
        const auto& first = Table<EffectConfigDatabase>().Require(row.Effect1).Value1;
        const auto& second = Table<EffectConfigDatabase>().Require(row.Effect2).Value1;
        EXPECT_NE(first, second);
        // The flag is false for museum events, so their rewards must do without a board.
        CheckRewards(first, row.Key >= kFirstBoardEvent);
        CheckRewards(second, row.Key >= kFirstBoardEvent);
    });
    EachRow<EffectConfigDatabase>([](const EffectConfigData& row, int) {
        EXPECT_GE(row.Key, kFirstOutcome);
        // An outcome's key does not say where it happens, so board items are accepted here; the
        // stricter rule is applied above, through the event that leads to it.
        CheckRewards(row.Value1, true);
    });
    // Boxes are held to the rule for rewards away from a board.
    EachRow<BoxConfigDatabase>([](const BoxConfigData& row, int) { CheckRewards(row.BoxItem, false); });
}

TEST_F(ExpeditionContent, PointsHaveSomethingToDrawFrom) {
    EachRow<MapPointConfigDatabase>([](const MapPointConfigData& row, int) {
        ASSERT_THAT(row.EventType, InRange(kPickup, kEvent));
        if (row.EventType == kCombat || row.EventType == kTrap) {
            for (const auto& list : {row.JudgeValue, row.WinText, row.LoseText}) EXPECT_THAT(list, Not(IsEmpty()));
        } else {
            // Ends the check of this row, so that Outcomes does not ask an empty pickup list for
            // its first key.
            ASSERT_THAT(row.DesText, Not(IsEmpty()));
        }
        if (row.EventType == kPickup) {
            EXPECT_THAT(row.EventIcon, AnyOf("PointPower", "PointDiamonds"));
        }
        if (row.EventType == kEvent) {
            EXPECT_THAT(row.DesText, Each(Ge(kFirstBoardEvent)));
        }
        for (int key : Outcomes(row)) Table<EffectConfigDatabase>().Require(key);
    });
}

TEST_F(ExpeditionContent, MapsYieldWhatTheyShow) {
    constexpr std::size_t kProducePlaces = 4;
    ASSERT_EQ(Table<MapControlConfigDatabase>().GetCount(), kMaps);
    EachRow<MapControlConfigDatabase>([&](const MapControlConfigData& row, int index) {
        EXPECT_EQ(row.Key, index + 1);
        EXPECT_THAT(row.Layouts, Not(IsEmpty()));
        EXPECT_EQ(row.Produce.size(), kProducePlaces);
        // What a map shows may also come out of a box that is won there.
        EXPECT_THAT(Yield(row.Key), IsSupersetOf(row.Produce));
        EXPECT_THAT(InPairs(row.MaoPoint), Each(Pair(_, Ge(1))));
    });
}

TEST_F(ExpeditionContent, ExplorersGrowStarByStarAndTheFirstIsAffordable) {
    // The highest count of each item that an explorer's first star-up may cost.
    const std::map<int, int> starterItems = {{2001, 5}, {2002, 3}, {2003, 10}};
    constexpr int kStarterGold = 100000;
    const auto atStar = [](int id, int star) {
        // An explorer has a row for each star under the same ID, so a lookup by ID alone could not
        // tell them apart.
        return Table<CharacterConfigDatabase>().Find([&](auto& row) { return row.ID == id && row.StarNow == star; });
    };
    EachRow<CharacterConfigDatabase>([&](const CharacterConfigData& row, int) {
        EXPECT_GT(row.ID, 0) << "0 is an empty place in the team";
        EXPECT_THAT(row.StarMax, InRange(3, 5));
        EXPECT_TRUE(atStar(row.ID, 1));
        const auto* price = Table<CharacterBreakConfigDatabase>().GetDataByKey(row.Need);
        const bool top = row.StarNow == row.StarMax;
        EXPECT_EQ(row.Max == 1, top);
        // A price must exist exactly while there is a star to gain. With StarMax 3, stars 1 and 2
        // need one and star 3 must have none. Stopping here also keeps the null price from being
        // read below.
        ASSERT_EQ(price == nullptr, top);
        if (top) return;

        const CharacterConfigData* next = atStar(row.ID, row.StarNow + 1);
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->FightNum > row.FightNum && next->WatchNum > row.WatchNum && next->HPNum > row.HPNum);
        EXPECT_EQ(price->Item4, kGold);
        // Materials drops empty places at the end only. One between two materials stays in the
        // list and fails, as no item has the ID 0.
        EXPECT_THAT(Materials(*price), Each(Pair(Truly(IsMaterial), Gt(0))));
        if (row.StarNow > 1) return;
        EXPECT_LE(price->ItemNum4, kStarterGold);
        // A material that is not among the starter items makes at() throw, which EachRow reports
        // as a failure.
        for (auto [id, count] : Materials(*price)) EXPECT_LE(count, starterItems.at(id));
    });
}

}  // namespace
