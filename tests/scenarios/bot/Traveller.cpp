/*
 * Plays an expedition one decision at a time. Act looks at what is on the screen and answers the
 * results panel, picks an arrow at a fork, or throws, in that order. What has to last between
 * calls is kept in two members: whether this trip was refilled, and how often each arrow was
 * taken. Both are reset when the trip is noted in the journal.
 */
#include "scenarios/bot/Traveller.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/ExpeditionTables.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "explore/board/GridItem.h"
#include "explore/board/MapBehaviour.h"
#include "explore/board/MapManager.h"
#include "explore/board/MapModule.h"
#include "explore/pawn/ExploreMovePlayer.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/figures/FigureModule.h"
#include "museum/treasure/TreasureManager.h"
#include "scenarios/bot/Hands.h"
#include "scenarios/bot/Journal.h"
#include "support/Backpack.h"

namespace {

constexpr int kSearchlight = 1001;
constexpr int kRemoteDice = 1002;
constexpr int kChickenLeg = 1003;
/// Searchlights beyond the starter's are used.
constexpr int kSearchlightsKept = 5;
constexpr float kHungryBelow = 0.15F;
constexpr int kCellsInSight = 3;
constexpr float kGlanceSeconds = 0.4F;

const ExploreMovePlayer& Pawn() {
    return MapManager::Instance().Board().Player();
}

/// The steps to a treasure in sight on the path ahead, or 0.
int StepsToTreasure() {
    const MapBehaviour& board = MapManager::Instance().Board();
    const GridData* cell = Pawn().gridData;
    if (Pawn().moveType != MoveType::FORWARD) return 0;
    // Follows the first exit of each cell and stops at a cell of another type than MOVE, since the
    // way beyond it is not settled. A treasure two cells ahead gives 2.
    for (int steps = 1; steps <= kCellsInSight && cell->gridType == GridType::MOVE; ++steps) {
        const GridPoint next = GetMoveXY(cell->Point(), cell->FirstExit());
        cell = board.SearchGridByXY(next.x, next.y);
        const MapPointConfigData* point = board.SearchGridItemByID(cell->gridID)->mapPointData;
        if (point && GridTriggerType{point->EventType} == GridTriggerType::TREASURE_POINT) return steps;
    }
    return 0;
}

}  // namespace

void Traveller::Act() {
    // The results come first, so that no arrow or die is tried while their panel is open.
    if (Hands::Sees("UI_ExploreOver")) return AnswerResults();
    if (SceneObject* arrow = ChooseArrow()) return hands.Tap(*arrow);
    // A reward may be about to move the pawn on, so the die has to stay lit for a glance.
    const auto dieIsLit = [] { return Hands::Find("UI_Explore/ShaiziButton").Get<Button>().IsInteractable(); };
    const bool wasLit = dieIsLit();
    hands.Wait(kGlanceSeconds);
    if (wasLit && dieIsLit() && !Hands::Sees("UI_ExploreOver")) Throw();
}

void Traveller::AnswerResults() {
    if (Hands::TryFind("UI_ExploreOver/SureButton")) {
        hands.Tap("UI_ExploreOver/SureButton");
        // Remembered until the trip ends, because the trip goes on after the refill and is noted
        // later.
        refilled = true;
    } else if (Hands::TryFind("UI_ExploreOver/addPowerButton")) {
        hands.Tap("UI_ExploreOver/addPowerButton");
    } else {
        hands.Tap("UI_ExploreOver/continueButton");
        journal.NoteTrip(Module<FigureModule>().MapLevel, std::exchange(refilled, false));
        // The counts hold for one trip; the next one starts with no arrow tried.
        taken.clear();
    }
}

SceneObject* Traveller::ChooseArrow() {
    const SceneObject& arrows = Hands::Find("UI_Explore/Directions");
    // Returns a reference into the map, where an arrow not seen before starts at 0, so the same
    // call serves to compare and to count.
    const auto times = [this](int arrow) -> int& { return taken[{Pawn().gridData->gridID, arrow}]; };
    std::vector<int> onward;
    for (int arrow = 0; arrow < arrows.ChildCount(); ++arrow) {
        if (arrows.Child(arrow).Find("Onward").IsVisible()) onward.push_back(arrow);
    }
    if (onward.empty()) return nullptr;
    const int least = times(std::ranges::min(onward, {}, times));
    // Leaves the arrows taken least often. With counts of 2, 1 and 1 the last two remain, and the
    // random choice falls on one of them.
    std::erase_if(onward, [&](int arrow) { return times(arrow) > least; });
    const int chosen = choices.Pick(onward);
    ++times(chosen);
    return &arrows.Child(chosen);
}

// Taps one button for each call, so a tool used here leaves the die to a later Act. With six
// searchlights one is used and five stay; a chicken leg waits until the power is below 15 percent.
void Traveller::Throw() {
    if (!usesTools) return hands.Tap("UI_Explore/ShaiziButton");
    if (Held(kSearchlight) > kSearchlightsKept) return hands.Tap("UI_Explore/RadiusButton");
    if (Held(kChickenLeg) > 0 && Module<MapModule>().PowerShare() < kHungryBelow) {
        return hands.Tap("UI_Explore/PowerAddButton");
    }
    // Without a remote die the path is not searched, and 0 leads to a plain throw.
    const int steps = Held(kRemoteDice) > 0 ? StepsToTreasure() : 0;
    if (steps == 0) return hands.Tap("UI_Explore/ShaiziButton");
    const std::string face = fmt::format("UI_Explore/Button ({})", steps);
    // If the button for this number is not there, MoveStepButton is tapped instead and the number
    // is left to a later Act.
    hands.Tap(Hands::TryFind(face) ? face : "UI_Explore/MoveStepButton");
}
