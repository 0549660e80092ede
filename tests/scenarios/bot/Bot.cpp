/*
 * Plays the game in small steps. Each call of Act looks at the screen and deals with a pop-up
 * first, then an expedition, then an open panel, and only on a bare main screen runs the task it
 * was handed. PlayUntil hands it the museum round and Commute a single kind of trip, and both
 * repeat until their goal or time limit is reached. Choices are made afresh from the game's state,
 * so a step cut short by a pop-up needs no clean-up.
 */
#include "scenarios/bot/Bot.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "explore/board/MapModule.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"
#include "playtest/Playtest.h"

namespace {

constexpr float kReadingSeconds = 2;
constexpr int kWatchingSeconds = 30;
/// Now and then the bot leans back, for the museum's own events come only to a player who leaves it alone.
constexpr int kBreakSeconds = 160;
constexpr int kRoundsPerBreak = 4;
constexpr double kLongestTripMinutes = 15;

/// The way out of each panel that the bot opens, front to back.
constexpr std::string_view kWaysOut[] = {"UI_FigureConfig/CloseBtn",    "UI_Upgrade/CloseBtn",
                                         "UI_StartExplore/CloseBtn",    "UI_UpgradeMaterials/backBtn",
                                         "UI_UpgradeTreasure/CloseBtn", "UI_KnapsackProp/CloseBtn",
                                         "UI_BuildSuccess/Mask",        "UI_ChangeBuilinding/CloseBtn",
                                         "UI_Building/BackButton",      "UI_LevelMapSelects/CloseMe",
                                         "UI_Figure/CloseBtn",          "UI_Cultivate/closeBtn",
                                         "UI_LuckyTurntable/CloseBtn",  "UI_SingleIn/CloseBtn",
                                         "UI_Achieve/CloseBtn",         "UI_Task/CloseBtn"};

/// Empty when no such panel is open.
std::string_view WayOut() {
    // Sees wants a panel's name, so the part before the slash is cut out: "UI_Task/CloseBtn" asks
    // for "UI_Task". The first match wins, so a panel that can lie over another must stand before
    // it in the list.
    const auto* way = std::ranges::find_if(
        kWaysOut, [](std::string_view path) { return Hands::Sees(path.substr(0, path.find('/'))); });
    return way == std::end(kWaysOut) ? "" : *way;
}

}  // namespace

Bot::Bot(Playtest& played, std::uint64_t seed) : game(played), choices(seed) {
    game.Until("UI_Loading");
}

void Bot::PlayUntil(double minutes, const std::function<bool()>& done) {
    while (journal.Minutes() < minutes && !done()) Act([this] { GoRound(); });
    // The journal looks once a second.
    hands.Wait(1);
}

// The count comes from the journal and includes earlier trips on this map: after two of them, a
// call with 3 makes one more and returns the figures for all three.
Pacing::Trips Bot::Commute(int map, int trips) {
    const auto made = [&] { return GetPacing().trips.contains(map) ? GetPacing().trips.at(map).made : 0; };
    // The trips share one limit, so three may take 45 minutes together, however unevenly.
    const double limit = journal.Minutes() + trips * kLongestTripMinutes;
    traveller.usesTools = false;
    while (made() < trips) {
        if (journal.Minutes() > limit) Fail("a trip on map {} does not end", map);
        Act([&] { leader.SetOff(map); });
    }
    return GetPacing().trips.at(map);
}

bool Bot::IsComplete() {
    const auto& player = Module<PlayerModule>();
    TreasureManager& store = TreasureManager::Instance();
    // Locked stands are counted too, so one that is still empty keeps the game incomplete.
    return !player.canLvlUpgrade() && player.GetMapLevel() == std::ssize(Module<MapModule>().GetMapConfigDataList()) &&
           std::ranges::count(store.GetShowTableDataList(), 0, &ShowTableData::TreasureID) == 0 &&
           std::ranges::count(store.GetTreasureDataList(), 0, &TreasureData::IsHave) == 0;
}

bool Bot::IsAtHome() {
    return Hands::Sees("UI_Main") && Hands::PopUp().empty() && WayOut().empty();
}

void Bot::Act(const std::function<void()>& atHome) {
    try {
        // This test must stay first, since Hands::Tap throws while a pop-up is open.
        if (const std::string_view popUp = Hands::PopUp(); !popUp.empty()) return AnswerPopUp(popUp);
        if (Hands::Sees("UI_Explore")) return traveller.Act();
        IsAtHome() ? atHome() : CloseFrontPanel();
    } catch (const Interrupted&) {
        // The pop-up is answered next, and the errand comes up again if it still needs doing.
    } catch (const std::exception& error) {
        std::string panels;
        for (const std::string& panel : game.Panels()) panels += " " + panel;
        Fail("in minute {:.1f}: {} (on the screen:{})", journal.Minutes(), error.what(), panels);
    }
}

void Bot::AnswerPopUp(std::string_view popUp) {
    hands.Wait(popUp == "UI_Loading" ? 0.5F : kReadingSeconds);
    // The wait may have seen the pop-up go or another take its place, so the next Act looks again.
    // UI_Loading has no answer below and is just waited out.
    if (Hands::PopUp() != popUp) return;
    if (popUp == "UI_Guide") return hands.ObeyTutorial();
    if (popUp == "UI_MuseumUpgrade") return hands.Answer("UI_MuseumUpgrade/blackbg");
    if (popUp == "UI_MakePropEvent") return hands.Answer("UI_MakePropEvent/Accept");
    if (popUp == "UI_RandomWaJueEvent") return hands.Answer("UI_RandomWaJueEvent/Accept");
    if (popUp == "UI_RandomEvent") {
        hands.Answer(choices.Range(0, 2) == 0 ? "UI_RandomEvent/Answer1" : "UI_RandomEvent/Answer2");
    }
}

void Bot::CloseFrontPanel() {
    if (WayOut().empty()) Fail("no way leads back to the main screen");
    hands.Tap(WayOut());
}

void Bot::GoRound() {
    if (RunErrand()) return;
    // The flag is set before the watching, so errands get another chance before the trip. It is
    // cleared only after SetOff returns, so an interrupted departure is tried again without a
    // second watch.
    if (!std::exchange(hasWatched, true)) return WatchVisitors();
    leader.SetOff(ChooseMap());
    hasWatched = false;
}

int Bot::ChooseMap() {
    const auto& player = Module<PlayerModule>();
    std::vector<int> maps = Curator::MapsWithNewExhibits();
    // At the top level only the collection is left to play for.
    if (!player.canLvlUpgrade() && !maps.empty()) return choices.Pick(maps);
    std::ranges::copy(Curator::MapsWithNeededMaterials(), std::back_inserter(maps));
    // Both lists may name maps that are not open yet. Repeated entries stay, which gives a map
    // that serves several exhibits more chances.
    std::erase_if(maps, [&player](int map) { return map > player.GetMapLevel(); });
    // Half of the trips go to the newest map, whose finds are the richest.
    return maps.empty() || choices.Range(0, 2) == 0 ? player.GetMapLevel() : choices.Pick(maps);
}

void Bot::WatchVisitors() {
    int seconds = choices.Range(0, kRoundsPerBreak) == 0 ? kBreakSeconds : kWatchingSeconds;
    while (seconds-- > 0 && Hands::PopUp().empty()) hands.Wait(1);
}

bool Bot::RunErrand() {
    // The first errand that finds work ends the round, because it may leave panels open that Act
    // has to close. The order also decides who gets the gold first: bars come before exhibits.
    return curator.PlaceExhibit() || collector.SignIn() || collector.OpenBox() || collector.ClaimGoals() ||
           collector.SpinWheel() || leader.RaiseStar() || curator.RaiseBars() || curator.RaiseExhibits() ||
           curator.BuyImprovement() || curator.RaiseVisitors();
}
