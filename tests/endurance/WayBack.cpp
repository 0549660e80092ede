/*
 * Steers a running game back to its main screen by taps alone. Each round reads what is on show:
 * if only the main screen is left, opening and closing the settings proves that it answers and
 * ends the search; otherwise one step is tapped, followed by a pause, and the next round looks
 * afresh. A failed settings check also leads to a step, so a panel that popped up meanwhile gets
 * closed.
 */
#include "endurance/WayBack.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "museum/Tutorial.h"
#include "playtest/Playtest.h"

namespace {

constexpr float kPauseSeconds = 0.3F;
constexpr int kMostMoves = 600;

constexpr std::string_view kStandingPanels[] = {"UI_Main", "MoneyBar", "TopUI", "UI_TipMsg", "UI_ScreenBar"};

/// The ends of the paths of the buttons that lead towards the main screen.
constexpr std::string_view kExits[] = {"/backButton", "/continueButton", "/CloseBtn",   "/closeBtn",   "/CloseButton",
                                       "/CloseMe",    "/sureClose",      "/BackButton", "/BackBtn",    "/Answer1",
                                       "/Accept",     "/Mask",           "/blackbg",    "/PauseButton"};
constexpr std::string_view kOfflineReward = "UI_OffLineReward";

bool IsExit(const Screen::TapSpot& spot) {
    // Here the claim button is the only exit, even if the same panel also offers a path from the
    // list above.
    if (spot.path.find(kOfflineReward) != std::string::npos) return spot.path.ends_with("/ClaimBtn");
    return std::ranges::any_of(kExits, [&](std::string_view end) { return spot.path.ends_with(end); });
}

bool GivesUp(const Screen::TapSpot& spot) {
    return spot.path.ends_with("/quitBtn");
}

bool ShowsOnlyTheMainScreen(const Playtest& game) {
    const auto isStanding = [](const std::string& panel) { return std::ranges::count(kStandingPanels, panel) > 0; };
    // The two visibility checks matter because all_of is also true for an empty list of panels.
    return game.IsVisible("UI_Main/SettingBtn") && game.IsVisible("MoneyBar") &&
           std::ranges::all_of(game.Panels(), isStanding);
}

/// A panel that opens by itself may get in the way; the caller then tries again.
bool SettingsOpenAndClose(Playtest& game) {
    game.Tap("UI_Main/SettingBtn");
    game.Wait(kPauseSeconds);
    for (const Screen::TapSpot& spot : game.Taps()) {
        if (spot.path.find("UI_Setting/") == std::string::npos || !IsExit(spot)) continue;
        game.Tap(spot.point);
        game.Wait(kPauseSeconds);
        return ShowsOnlyTheMainScreen(game);
    }
    return false;
}

void TakeAStep(Playtest& game, Random& random) {
    std::vector<Screen::TapSpot> spots = game.Taps();
    // The order decides: an open tutorial takes any tap on offer, and giving up comes before the
    // exits, which may be on show at the same time.
    if (Tutorial::Open() && !spots.empty()) {
        game.Tap(random.Pick(spots).point);
    } else if (const auto quit = std::ranges::find_if(spots, GivesUp); quit != spots.end()) {
        game.Tap(quit->point);
    } else if (const auto exit = std::ranges::find_if(spots, IsExit); exit != spots.end()) {
        game.Tap(exit->point);
    }
    game.Wait(kPauseSeconds);
}

}  // namespace

void FindTheWayBack(Playtest& game) {
    // The fixed seed makes the picks repeat from run to run.
    Random random(1);
    for (int move = 0; move < kMostMoves; ++move) {
        if (ShowsOnlyTheMainScreen(game) && SettingsOpenAndClose(game)) return;
        TakeAStep(game, random);
    }
    Fail("there is no way back to the main screen from\n{}with taps for\n{}", game.Run("panels"), game.Run("taps"));
}
