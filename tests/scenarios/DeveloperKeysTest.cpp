/*
 * Presses the developer keys and checks what each one opens, hands out or shows. Keys that change
 * the player's goods are measured against the amounts held before.
 */
#include "config/ItemTables.h"
#include "engine/scene/Camera.h"
#include "museum/save/BuildingsStoreData.h"
#include "support/FollowTutorial.h"
#include "support/GameTest.h"

namespace {

using DeveloperKeys = GameTest;

TEST_F(DeveloperKeys, OpenTheirPanels) {
    const std::pair<const char*, const char*> keys[] = {
        {"U", "UI_StartExplore"}, {"M", "UI_Task"}, {"Z", "UI_UpgradeTreasure"}, {"A", "UI_RandomWaJueEvent"}};
    for (const auto& [key, panel] : keys) {
        game.Key(key);
        game.Wait(0.5F);
        ASSERT_TRUE(game.IsVisible(panel)) << key;
        // A fresh start for each key keeps one panel from covering or blocking the next.
        Restart();
    }
}

TEST_F(DeveloperKeys, HandOutInfluenceVisitorsItemsAndAnExhibit) {
    const double influence = Player().Influence();
    game.Key("I");
    EXPECT_EQ(Player().Influence(), influence + 10);

    // The three keys are pressed together, so the checks below do not tell which key gave what.
    for (const char* key : {"O", "P", "X"}) game.Key(key);
    for (const int kind : {2001, 3001}) EXPECT_TRUE(Player().isHaveGuestInDic(kind)) << kind;
    EXPECT_EQ(Treasures().GetTreasureDataByID(99004)->IsHave, 1);

    const int materials = Held(2003);
    game.Key("B");
    EXPECT_EQ(Held(2003), materials + 10);
    game.Key("T");
    // B gave 10 and T gives 8 more, so 18 in all.
    EXPECT_EQ(Held(2003), materials + 18);
    EXPECT_EQ(Held(5004), 8);
}

TEST_F(DeveloperKeys, ShakeTheCameraAndTakeAPicture) {
    game.Run("key Y\nkey Q\nwait 1");
    EXPECT_LT(Camera::Main().Object().Position().y, -0.5F);
    EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "lastss.jpg"));
}

TEST_F(DeveloperKeys, ChooseAndShowATutorialStep) {
    game.Run("key E\nwait 0.5\ntap UI_Ceshi/InputField");
    game.Type("x");
    game.Tap("UI_Ceshi/Button");
    EXPECT_ERROR_LOGGED("not a whole number");

    game.Run("key E\ntap UI_Ceshi/InputField");
    // The leading zero must not keep the entry from being read as a whole number. R then shows the
    // step chosen here.
    game.Type("04");
    game.Run("tap UI_Ceshi/Button\ngone UI_Ceshi\nkey R");
    EXPECT_EQ(TutorialStep(), Lesson::kNewMap);
}

}  // namespace
