/*
 * Plays the museum through taps and waits, then checks what the scene and the stored data show.
 * The fixture's constructor prepares one save and restarts the game on it; Press, Place and
 * Furnish build on each other to turn taps into filled stands. Build mode lasts from the tap on
 * BuildBtn to the one on BackButton. Furnish makes both, while a test that has to look around
 * inside build mode calls Place on its own.
 */
#include <set>

#include "museum/actors/BaseActor.h"
#include "support/GameTest.h"

namespace {

/// The museum as a player meets it: a save with three open stands and four exhibits in store, and then only taps.
class LivingMuseum : public GameTest {
protected:
    // The rows are changed without going through the panels, so the restart comes last and the
    // scene starts out from them.
    LivingMuseum() {
        SkipLevelUps();
        for (const int exhibit : {99002, 99007, 99012}) Treasures().UnLockTreasureToStoreData(exhibit);
        for (const int stand : {2, 3}) Treasures().GetShowTableDataByID(stand)->Unlock = 1;
        Player().SetGold(5'000'000);
        Restart();
    }

    static const std::vector<Ref<BaseActor>>& Visitors() { return GameManager::Instance().GetGuestList(); }

    void Press(std::string_view path) {
        game.Tap(path);
        game.Wait(0.3F);
    }

    /// Takes the first exhibit that the stand is offered.
    void Place(int stand) {
        Press(fmt::format("Pos_100{}/TapArea", stand));
        Press("UI_ChangeBuilinding/ChangeBtn");
        Press("UI_BuildSuccess/Mask");
    }

    void Furnish(std::initializer_list<int> stands) {
        Press("UI_Main/BuildBtn");
        for (const int stand : stands) Place(stand);
        Press("UI_Building/BackButton");
    }

    /// Seconds until the first visitor has left again.
    int SecondsOfAVisit(bool tapping) {
        game.Until("Guest1");
        const Ref<BaseActor> visitor = Visitors().front();
        int seconds = 0;
        // The reference turns false once the visitor is gone. A visit is rounded up to whole
        // seconds, 40.2 giving 41, and the limit of 200 ends the loop for a visitor who stays.
        for (; visitor && seconds < 200; ++seconds) {
            if (tapping) game.Tap(Vec2{375, 930});
            game.Wait(1);
        }
        return seconds;
    }
};

TEST_F(LivingMuseum, PlacedExhibitsOpenTheirHallsDrawVisitorsAndEarnUnderTheirLabels) {
    EXPECT_TRUE(game.IsVisible("DinosaurWorks") && game.IsVisible("NileWorks"));
    Furnish({1, 2});
    EXPECT_FALSE(game.IsVisible("DinosaurWorks"));
    EXPECT_TRUE(game.IsVisible("NileWorks"));
    const int replaced = Treasures().GetShowTableDataByID(1)->TreasureID;
    Furnish({3, 1});
    EXPECT_FALSE(game.IsVisible("NileWorks"));
    EXPECT_NE(Treasures().GetShowTableDataByID(1)->TreasureID, replaced);

    // Waits for a label to come and go, so that the 4.5 seconds start at a known point between two
    // payments and the exact sum below does not hang on chance.
    game.Until("TipsLayer/Gold");
    game.Gone("TipsLayer/Gold");
    const double gold = Player().Gold();
    game.Wait(4.5F);
    EXPECT_EQ(Player().Gold() - gold, 5.0 * Treasures().GetTreasureCoinsInTable());
    EXPECT_EQ(std::ranges::count_if(game.Find("TipsLayer").Children(), &SceneObject::IsVisible), 3);

    std::set<std::string> halls;
    for (int second = 0; second < 45; ++second) {
        game.Wait(1);
        for (const Ref<BaseActor>& visitor : GameManager::Instance().VisitGuestList) {
            // Nine characters keep the hall, as in spot_1001, and drop what follows. An empty name
            // would enter the set too and fail the match.
            halls.insert(visitor->CurrentSplotName.substr(0, 9));
        }
    }
    EXPECT_THAT(halls, testing::ElementsAre("spot_1001", "spot_1002", "spot_1003"));
}

TEST_F(LivingMuseum, TappingTheScreenGetsAVisitorThroughInHalfTheTime) {
    const int atLeisure = SecondsOfAVisit(false);
    Restart();
    // With 61 seconds at leisure the half is 30, and 27 to 33 pass.
    EXPECT_NEAR(SecondsOfAVisit(true), atLeisure / 2, 3);
}

TEST_F(LivingMuseum, BuildModeShowsNobodyAndLeavesTheQueueAsItStood) {
    game.Wait(28);
    ASSERT_EQ(game.TextOf("QueueNumberText"), "3/3");
    Press("UI_Main/BuildBtn");
    // This opens seven spots, which the line must not be called to while it cannot walk.
    Place(2);
    game.Wait(20);
    EXPECT_EQ(game.TextOf("QueueNumberText"), "3/10");
    for (const Ref<BaseActor>& visitor : Visitors()) EXPECT_FALSE(visitor->Object().IsVisible());

    const auto admitted = Player().getTaskCountByType(eTaskType::Customer_N);
    Press("UI_Building/BackButton");
    game.Wait(5);
    EXPECT_GT(Player().getTaskCountByType(eTaskType::Customer_N), admitted);
    for (const Ref<BaseActor>& visitor : Visitors()) EXPECT_TRUE(visitor->Object().IsVisible());
}

TEST_F(LivingMuseum, TheFifteenthEquipmentLevelShowsTheFirstStarAtOnce) {
    // Thirteen taps lead from level 1 to 14, one short of the star, and the wait shows that time
    // alone does not bring it.
    for (int level = 2; level <= 14; ++level) Press("EquipBar");
    game.Wait(30);
    EXPECT_FALSE(game.IsVisible("clickstar"));
    Press("EquipBar");
    EXPECT_EQ(Player().GetEquipmentLevel(), 15);
    EXPECT_TRUE(game.IsVisible("pos_1002/clickstar"));
}

}  // namespace
