/*
 * Checks what the opening of a hall gives the player, first by placing exhibits and then by
 * reaching a stand's museum level. Both tests act on the stores and then look at levels, visiting
 * spots and equipment.
 */
#include "config/MuseumTables.h"
#include "museum/scene/GameManager.h"
#include "support/GameTest.h"

namespace {

using namespace testing;
using HallOpeningTest = GameTest;

TEST_F(HallOpeningTest, AFirstExhibitOpensSevenSpotsAndRaisesButNeverLowersTheBoughtLevels) {
    // The cases share one game, so the spots add up: 4, then 11 with stand 2, then 18 with stand
    // 3. Opening stand 2 again adds none. Its queue level goes from 9 to 10 the first time and
    // from 10 to 15 the second, while 16 is above the gift and stays.
    const struct {
        int stand, spawnBefore, queueBefore, spawn, queue, spots;
    } cases[] = {{1, 1, 3, 1, 3, 4},    {4, 1, 3, 1, 3, 4},   {2, 1, 9, 4, 10, 11},
                 {2, 6, 10, 6, 15, 11}, {3, 4, 3, 7, 10, 18}, {3, 9, 16, 9, 16, 18}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        CultivateItemData& levels = Player().GetSceneDataByIndex(0).CultivateData;
        levels.SolicitCustomerLevel = each.spawnBefore;
        levels.WaitNumberLevel = each.queueBefore;
        Player().UnlockTable(each.stand);
        EXPECT_EQ(levels.SolicitCustomerLevel, each.spawn);
        EXPECT_EQ(levels.WaitNumberLevel, each.queue);
        EXPECT_EQ(GameManager::Instance().GetFreeVisitComCout(), each.spots);
    }

    // The scene runs on the levels that were kept, not on those of the gift.
    EXPECT_THAT(game.TextOf("QueueNumberText"), EndsWith("/16"));
    const auto visitors = [] { return Player().getAchieveCountByType(eAchieveType::Customer_N); };
    const auto before = visitors();
    // Ten spawn intervals should bring ten visitors, give or take one at the ends.
    game.Wait(10 * Player().GetSolicitCustomer());
    EXPECT_THAT(visitors() - before, AllOf(Ge(9), Le(11)));
}

TEST_F(HallOpeningTest, AStandsMuseumLevelOpensItAndRaisesTheEquipment) {
    // No stand has 9999 as its level, and nothing opens: the level must match, not merely be high
    // enough.
    Treasures().UnlickTable(9999);
    EXPECT_EQ(Player().GetEquipmentLevel(), 1);
    Treasures().UnlickTable(Table<ShowTableConfigDatabase>().Require(2).UnlockLevel);
    Restart();
    EXPECT_EQ(Treasures().GetShowTableDataByID(2)->Unlock, 1);
    EXPECT_EQ(Treasures().GetShowTableDataByID(3)->Unlock, 0);
    EXPECT_EQ(Player().GetEquipmentLevel(), 2);
}

}  // namespace
