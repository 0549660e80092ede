/*
 * Does the bot's errands with the explorers by tapping through the same panels as a player. Both
 * errands rest on one ranking by the sum of three stats: RaiseStar spends on the strongest
 * explorer whose next star can be paid for, and SetOff puts the top of the ranking into the team
 * before it starts.
 */
#include "scenarios/bot/TeamLeader.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/ExpeditionTables.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/figures/FigureModule.h"
#include "panels/figures/FigureCard.h"
#include "panels/figures/StarPrice.h"
#include "scenarios/bot/Hands.h"

namespace {

using Explorers = std::vector<const CharacterConfigData*>;

constexpr float kStarSeconds = 1.5F;

/// The strongest first.
Explorers Ranked() {
    const auto& figures = Module<FigureModule>();
    Explorers explorers;
    for (const auto& [id, stars] : figures.GetFigureStoreDate().characterDic) {
        explorers.push_back(figures.GetCharacterDate(id, stars));
    }
    // A stable sort keeps explorers of equal strength in the store's order, so that ties do not
    // reshuffle the team.
    std::ranges::stable_sort(explorers, std::greater{},
                             [](const CharacterConfigData* row) { return row->FightNum + row->WatchNum + row->HPNum; });
    return explorers;
}

bool CanBeRaised(const CharacterConfigData* explorer) {
    const std::optional<StarPrice> price = NextStarPrice(*explorer);
    // An explorer without a next star has no price and counts as one that cannot be raised.
    return price && std::ranges::all_of(*price, &StarCost::IsMet);
}

SceneObject& ButtonOf(const CharacterConfigData& explorer, std::string_view panel) {
    for (const FigureCard* card : Hands::Find(panel).AllBelow<FigureCard>()) {
        // Cards are matched by the address of their table row, so the explorer has to come from
        // the same table as the card's.
        if (card->IsRunning() && card->GetDate() == &explorer) return card->Object().Find("btn");
    }
    Fail("{} has no card for {}", panel, explorer.Name);
}

}  // namespace

bool TeamLeader::RaiseStar() {
    const Explorers explorers = Ranked();
    const auto next = std::ranges::find_if(explorers, CanBeRaised);
    if (next == explorers.end()) return false;
    hands.Tap("UI_Main/FiguresBtn");
    hands.Tap(ButtonOf(**next, "UI_Figure"));
    hands.Tap("UI_Upgrade/UpgtadeBtn");
    hands.Wait(kStarSeconds);
    return true;
}

void TeamLeader::SetOff(int map) {
    hands.Tap("UI_Main/ExpeditionBtn");
    hands.Tap(fmt::format("UI_LevelMapSelects/Button_{}", map));
    PickTeam();
    hands.Tap("UI_StartExplore/StartBtn");
}

void TeamLeader::PickTeam() {
    const Explorers& team = Module<FigureModule>().conFigdateList;
    if (team.size() < FigureModule::kTeamSize) hands.Tap("UI_StartExplore/configurationBtn");
    Explorers best = Ranked();
    // At least kTeamSize explorers must be there, as resize would pad a shorter list with null
    // pointers.
    best.resize(FigureModule::kTeamSize);
    for (const CharacterConfigData* explorer : best) {
        if (std::ranges::count(team, explorer) > 0) continue;
        // While one of the best is missing from a full team, some member is not among the best and
        // gives up the place. The slots count from 1, so a member at index 1 is replaced through
        // Slot2.
        const auto weaker = std::ranges::find_if(team, [&](auto* member) { return !std::ranges::count(best, member); });
        hands.Tap(fmt::format("UI_StartExplore/Slot{}", weaker - team.begin() + 1));
        hands.Tap(ButtonOf(*explorer, "UI_FigureConfig"));
        hands.Tap("UI_FigureConfig/CloseBtn");
    }
}
