/*
 * Puts single tutorial steps on the screen and checks when a tap moves them on, ends them or
 * leaves them alone. Steps are opened directly through the guide panel instead of being played up
 * to, and a step of 0 means that no lesson is showing.
 */
#include "museum/save/BuildingsStoreData.h"
#include "panels/building/UI_Building.h"
#include "support/FollowTutorial.h"
#include "support/GameTest.h"

namespace {

class Guide : public GameTest {
protected:
    void ShowStep(int step) {
        Panels().OpenUI("UI_Guide", {step});
        game.Wait(0.5F);
    }
};

TEST_F(Guide, AProxyThatCannotActKeepsItsStep) {
    // Locks stand 1 before the steps are shown, so that a step relying on it has nothing to act
    // on.
    Treasures().GetShowTableDataByID(1)->Unlock = 0;
    for (const int step : {12, 13, 24, 26, 101, 45, 32, 33}) {
        ShowStep(step);
        const std::vector<std::string> panels = game.Panels();
        TapWherePointed(game);
        EXPECT_EQ(TutorialStep(), step);
        EXPECT_EQ(game.Panels(), panels);
    }
}

TEST_F(Guide, BuildModeCannotBeLeftWhileTheStandIsPointedAt) {
    ShowStep(Lesson::kBuilding);
    TapWherePointed(game);
    EXPECT_FALSE(UI_Building::IsExhibitHintHidden());
    // Calls the panel's own way out, since a tap would only reach what the guide lets through.
    Panels().GetUI<UI_Building>()->OutUI();
    EXPECT_TRUE(game.IsVisible("UI_Building"));
}

TEST_F(Guide, TheNoteOnANewMapPutsTheExhibitPanelsAwayAndEndsAtAnyTap) {
    game.Run("tap UI_Main/CatalogueBtn\nwait 0.5\ntap UpGradeBtn\nuntil UI_UpgradeMaterials");
    ShowStep(Lesson::kNewMap);
    EXPECT_FALSE(game.IsVisible("UI_UpgradeMaterials"));
    EXPECT_FALSE(game.IsVisible("UI_UpgradeTreasure"));
    game.Tap(Vec2{20, 700});
    EXPECT_EQ(TutorialStep(), 0);
}

TEST_F(Guide, AnUnknownStepLeavesTheScreenAsItWas) {
    EXPECT_FAILS_WITH(ShowStep(1), "no step 1");
    game.Step();
    EXPECT_FALSE(game.IsVisible("UI_Guide"));

    ShowStep(Lesson::kExpedition);
    EXPECT_FAILS_WITH(ShowStep(1), "no step 1");
    // The failed request must not have replaced the running lesson, which still takes its tap and
    // moves on to 22.
    TapWherePointed(game);
    EXPECT_EQ(TutorialStep(), 22);
}

TEST_F(Guide, TheExplorersLessonWaitsForAMainScreenThatBuildModeHidAtOnce) {
    // Makes the explorers' lesson due again by forgetting that it was seen. The cast is needed
    // because Data() gives read-only access.
    const_cast<PlayerStoreData&>(Player().Data()).dicGuideData.erase(Lesson::kExplorers);
    Panels().OpenUI("UI_Main");
    game.Tap("UI_Main/BuildBtn");
    game.Wait(1);
    EXPECT_EQ(TutorialStep(), 0) << "over build mode, the lesson would end with no way back to the museum";
    game.Tap("UI_Building/BackButton");
    game.Wait(0.5F);
    EXPECT_EQ(TutorialStep(), Lesson::kExplorers);
    FollowTutorial(game);
    EXPECT_TRUE(game.IsVisible("UI_Main"));
}

}  // namespace
