#include <algorithm>
#include <map>
#include <set>

#include <glm/geometric.hpp>

#include "config/ExpeditionTables.h"
#include "engine/render/Picture.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceManager.h"
#include "museum/actors/BaseActor.h"
#include "museum/figures/FigureModule.h"
#include "museum/save/BuildingsStoreData.h"
#include "support/FollowTutorial.h"
#include "support/GameTest.h"

namespace {

// In the order in which they are shown, which is not that of the numbers: 41 to 46 come before 31
// to 33.
const std::vector<int> kSteps = {11,  12,  13, 14, 15, 21, 22, 23, 24, 25, 26, 101,
                                 102, 103, 41, 42, 43, 44, 45, 46, 31, 32, 33};

/// What each proxy stands for.
const std::map<std::string, std::string> kRealThings = {
    {"buildButton", "UI_Main/BuildBtn"},
    {"placeButton", "UI_ChangeBuilinding/ChangeBtn"},
    {"expeditionButton", "UI_Main/ExpeditionBtn"},
    {"firstMap", "UI_LevelMapSelects/Button_1"},
    {"materialsPanel", "UI_StartExplore/materialsPanel"},
    {"autoTeamButton", "UI_StartExplore/configurationBtn"},
    {"skill", "UI_StartExplore/skill"},
    {"startButton", "UI_StartExplore/StartBtn"},
    {"die", "UI_Explore/ShaiziButton"},
    {"figuresButton", "UI_Main/FiguresBtn"},
    {"SkillTip", "UI_Figure/descText"},
    {"FigureSlot", "UI_Figure/FigureSlot"},
    {"LevelPanel", "UI_Upgrade/LevelPanel"},
    {"raiseButton", "UI_Upgrade/UpgtadeBtn"},
    {"catalogueButton", "UI_Main/CatalogueBtn"},
    {"cardButton", "UI_UpgradeTreasure/UpGradeBtn"},
    {"levelButton", "UI_UpgradeMaterials/LevelButton"},
};

void FollowTutorialTo(Playtest& game, int wanted) {
    FollowTutorial(game, [wanted](int step) { return step != wanted; });
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(TutorialStep(), wanted);
}

void ExpectMuseumOutOfBuildMode(const Playtest& game) {
    EXPECT_FALSE(TreasureManager::Instance().CanOnClickExpend);
    EXPECT_FALSE(game.IsVisible("Map/Maskbg"));
    const int maskOrder = game.GetWorld().Find("Map/Maskbg").Get<Picture>().order;
    // The order of drawing is compared as well, because a hidden mask alone would not show that
    // the stands were lifted above it again.
    EXPECT_GT(game.Find("Pos_1002/Lock").Get<Picture>().order, maskOrder) << "the locked stands are still sunk";
    EXPECT_TRUE(GameManager::Instance().AreGuestsShown());
    for (const Ref<BaseActor>& visitor : GameManager::Instance().GetGuestList()) {
        EXPECT_TRUE(visitor->Object().IsVisible());
    }
}

void ExpectWorkingMainScreen(Playtest& game) {
    EXPECT_EQ(TutorialStep(), 0);
    ExpectMuseumOutOfBuildMode(game);
    EXPECT_TRUE(game.IsVisible("MoneyBar"));
    // One trip into build mode and back, to see that the buttons work and that the tutorial does
    // not start up again.
    game.Run("tap UI_Main/BuildBtn\ntap UI_Building/BackButton\nwait 0.5");
    EXPECT_EQ(TutorialStep(), 0);
    EXPECT_TRUE(game.IsVisible("UI_Main"));
}

std::vector<std::string> TextsOf(SceneObject& object) {
    std::vector<std::string> texts;
    for (const Text* text : object.AllBelow<Text>()) {
        if (text->Object().IsVisible() && !text->GetText().empty()) texts.push_back(text->GetText());
    }
    return texts;
}

void ExpectSamePlace(Rect proxy, Rect real) {
    // The distances of both corners are added up: a shift of 0.4 gives 0.8 and passes, one of 0.6
    // gives 1.2 and fails.
    EXPECT_LT(glm::distance(proxy.min, real.min) + glm::distance(proxy.max, real.max), 1)
        << fmt::format("{} {} to {} {} stands for {} {} to {} {}", proxy.min.x, proxy.min.y, proxy.max.x, proxy.max.y,
                       real.min.x, real.min.y, real.max.x, real.max.y);
}

void ExpectProxyOverItsRealThing(Playtest& game, const std::string& name) {
    SceneObject& proxy = *Tutorial::Open()->GetObj(name);
    if (name == "exhibit") {
        // The stand belongs to the museum and not to the interface, so its corners go through the
        // camera before they can be compared with the proxy.
        const Rect stand = game.Find("Pos_1001/TapArea").WorldRect();
        const Camera& camera = Camera::Main();
        ExpectSamePlace(proxy.WorldRect(),
                        {camera.WorldToScreen({stand.min, 0}), camera.WorldToScreen({stand.max, 0})});
    } else if (name == "backButton") {
        // Build mode has closed by now, so the button is compared with one made for the purpose.
        SceneObject& panel =
            ResourceManager::Instance().GetResourceInstantiate("UI_Building", nullptr, ResourceType::UI);
        ExpectSamePlace(proxy.WorldRect(), panel.Find("BackButton").WorldRect());
        // Removed at once, so that the panel does not stay in the scene for the steps that follow.
        panel.DestroyNow();
    } else {
        // Throws for an unknown name, so a new proxy needs a row in the map or a branch of its own
        // above.
        SceneObject& real = game.Find(kRealThings.at(name));
        // The skill tip is a text on a box that hides the card's own.
        ExpectSamePlace((name == "SkillTip" ? proxy.Child(0) : proxy).WorldRect(), real.WorldRect());
        // A proxy may leave out some of the real texts but may not word any differently. Having
        // none at all would pass this check, hence the next one.
        EXPECT_THAT(TextsOf(proxy), testing::IsSubsetOf(TextsOf(real)));
        EXPECT_THAT(TextsOf(proxy), testing::Not(testing::IsEmpty()));
    }
}

TEST(TutorialScenario, ANewcomerWhoTapsWherePointedLearnsEveryLessonOnce) {
    Playtest game;
    std::vector<int> shown;
    FollowTutorial(game, [&](int step) {
        // The same step can be reported many times in a row and is noted once. A step that came
        // back later would be noted again and break the comparison.
        if (shown.empty() || shown.back() != step) shown.push_back(step);
        if (step == Lesson::kExpedition) ExpectMuseumOutOfBuildMode(game);
        return true;
    });
    EXPECT_EQ(shown, kSteps);
    TreasureManager& store = TreasureManager::Instance();
    // What the lessons have left behind: the exhibit on its stand, raised to level 2, and a figure
    // with two stars.
    EXPECT_EQ(store.GetShowTableDataByID(1)->TreasureID, 99001);
    EXPECT_EQ(store.RequireTreasureData(*store.GetUpGradeTreasureData(99001)).LevelNow, 2);
    EXPECT_EQ(Module<FigureModule>().UpgradeDate()->StarNow, 2);
    ExpectWorkingMainScreen(game);

    // The finished tutorial has to stay finished after a new start.
    game.Restart();
    EnterMuseum(game);
    game.Wait(1);
    ExpectWorkingMainScreen(game);
}

TEST(TutorialScenario, ItGoesOnAfterQuittingAtAnyStep) {
    for (const int step : kSteps) {
        SCOPED_TRACE(step);
        Playtest game;
        FollowTutorialTo(game, step);
        // Even steps come back 30 hours later, when a new day has begun, and odd ones at the same
        // time: 12 has the gap, 11 has not.
        game.Restart(step % 2 == 0 ? TimeSpan::FromHours(30) : TimeSpan{});
        FollowTutorial(game);
        ExpectWorkingMainScreen(game);
    }
}

TEST(TutorialScenario, ItGoesOnForAPlayerWhoTapsEverywhereElseFirst) {
    Playtest game;
    std::set<int> tried;
    FollowTutorial(game, [&](int step) {
        // The tapping is done on the first report of a step. Later reports return at once and let
        // the tutorial be followed as usual.
        if (!tried.insert(step).second) return true;
        const GuideConfigData& row = *Module<PlayerModule>().getGuideConfigByID(step);
        const bool blocked = game.IsVisible("UI_Guide/Blocker");
        const std::vector<std::string> panels = game.Panels();
        for (float y = 20; y < World::kMinScreenHeight; y += 60) {
            // Thirteen columns, from 20 to 740. The taps end as soon as one of them has moved the
            // tutorial on, since the rest would hit another step.
            for (float x = 20; x < 750 && TutorialStep() == step; x += 60) {
                // Asked anew before each tap, as an earlier one may have changed what lies there.
                // Proxies are left out because tapping them is the right answer.
                const SceneObject* taker = Screen::TakerAt({x, y});
                const bool onProxy = taker && taker->Path().find("/Proxies/") != std::string::npos;
                if (!onProxy) game.Tap(Vec2{x, y});
            }
        }
        // Only a step that blocks the screen and does not close on any tap has to withstand all
        // this. Elsewhere the taps may open panels or lead on.
        if (blocked && row.anyClick2Close == 0) {
            EXPECT_EQ(TutorialStep(), step);
            EXPECT_EQ(game.Panels(), panels) << "at step " << step;
        }
        return true;
    });
    EXPECT_THAT(tried, testing::IsSupersetOf(kSteps));
    ExpectWorkingMainScreen(game);
}

TEST(TutorialScenario, EachProxyLiesOverWhatItStandsForAndEachTipFits) {
    // Three pairs of height and language, not every combination.
    for (const auto& [height, language] : {std::pair{1334.0F, "zh_CN"}, {1668.0F, "en_US"}, {1500.0F, "zh_TW"}}) {
        Playtest game({.language = language, .height = height});
        FollowTutorial(game, [&](int step) {
            SCOPED_TRACE(fmt::format("step {} in {}", step, language));
            const std::string& proxy = Module<PlayerModule>().getGuideConfigByID(step)->GameName;
            // A step without a proxy has only its words checked.
            if (!proxy.empty()) ExpectProxyOverItsRealThing(game, proxy);
            EXPECT_FALSE(game.Find("UI_Guide/Words").Get<Text>().Overflows());
            return true;
        });
    }
}

TEST(TutorialScenario, ALevelUpThatFallsDueWaitsForTheLessonToEnd) {
    Playtest game;
    FollowTutorialTo(game, 22);
    auto& player = Module<PlayerModule>();
    player.playerDataAccountExp(100'000);
    FollowTutorial(game, [&](int step) {
        EXPECT_FALSE(game.IsVisible("UI_MuseumUpgrade")) << "at step " << step;
        return true;
    });
    // Proves that a level-up was really due, so the panel was held back and not just missing for
    // want of experience.
    EXPECT_GT(player.AccountLvl(), 2);
}

}  // namespace
