#pragma once

#include <functional>
#include <initializer_list>

#include "engine/core/Error.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/Lesson.h"
#include "museum/Tutorial.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/PlayerStoreData.h"
#include "playtest/Playtest.h"

/// The step on show, or 0.
inline int TutorialStep() {
    const Tutorial* tutorial = Tutorial::Open();
    return tutorial ? tutorial->GetmGuideId() : 0;
}

inline bool IsStepDone(int step) {
    return Module<PlayerModule>().Data().dicGuideData.contains(step);
}

/// Taps the first of these that is on the screen with nothing over it. Tells whether there was one.
inline bool TapFirstOf(Playtest& game, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        SceneObject* object = Screen::TryFind(path);
        if (!object) continue;
        const Vec2 middle = Screen::Flip(object->WorldRect().Centre());
        if (Screen::TakerAt(middle) != object) continue;
        game.Tap(middle);
        return true;
    }
    return false;
}

/// Taps under the tutorial's fingertip; without a hand, wherever its words say.
inline void TapWherePointed(Playtest& game) {
    if (game.IsVisible("UI_Guide/Hand")) return game.Tap(Screen::Flip(Vec2(game.Find("UI_Guide/Hand").Position())));
    if (game.IsVisible("UI_Guide/GoOn")) return game.Tap(Screen::Flip(Vec2(game.Find("UI_Guide/GoOn").Position())));
    TapFirstOf(game, {"UI_BuildSuccess/Mask", "UI_RandomEvent/Answer1", "UI_RandomWaJueEvent/Accept"});
}

/// One move of a player left alone between two lessons, who walks the board to its end and closes what is open. Tells
/// whether there was anything to do.
inline bool HeadForMainScreen(Playtest& game) {
    if (TapFirstOf(game, {"UI_MuseumUpgrade/blackbg", "UI_RandomEvent/Answer1", "UI_RandomWaJueEvent/Accept",
                          "UI_OffLineReward/ClaimBtn", "UI_ExploreOver/backButton", "UI_LevelMapSelects/CloseMe",
                          "UI_Upgrade/CloseBtn", "UI_Figure/CloseBtn", "UI_UpgradeMaterials/backBtn",
                          "UI_UpgradeTreasure/CloseBtn"})) {
        return true;
    }
    if (!game.IsVisible("UI_Explore")) return false;
    for (SceneObject* arrow : game.Find("UI_Explore/Directions").Children()) {
        const bool leadsBack = arrow->name.ends_with("_1");
        if (arrow->IsVisible() && !leadsBack && TapFirstOf(game, {arrow->name.c_str()})) return true;
    }
    TapFirstOf(game, {"UI_Explore/ShaiziButton"});
    return true;
}

/// Plays as a newcomer who does as they are told, from wherever the game stands to the main screen after the last
/// lesson; fails if that is never reached. `beforeTap` is told each step on show, and may return false to stop there.
inline void FollowTutorial(Playtest& game, const std::function<bool(int step)>& beforeTap = nullptr) {
    constexpr int kMostMoves = 600;
    constexpr float kSecondsToLook = 0.6F;
    for (int move = 0; move < kMostMoves; ++move) {
        game.Wait(kSecondsToLook);
        if (game.IsVisible("UI_Loading")) continue;
        if (const int step = TutorialStep()) {
            if (beforeTap && !beforeTap(step)) return;
            if (TutorialStep() == step) TapWherePointed(game);
        } else if (!HeadForMainScreen(game) && game.IsVisible("UI_Main") && IsStepDone(Lesson::kCatalogue)) {
            return;
        }
    }
    std::string panels;
    for (const std::string& panel : game.Panels()) panels += " " + panel;
    Fail("the tutorial is stuck at step {}, with{}", TutorialStep(), panels);
}
