/*
 * Moves the pawn cell by cell and decides when the turn is over. A requested move goes into
 * `waitingMoves`; `BeginNextTurn` starts it, `WalkOn` picks the way by the kind of cell,
 * `AfterMove` and `Move` show one step, and `EndStep` settles it and either walks on or ends the
 * walk. `walk` tracks the walking and `shows` the signs and effects; the die comes back when the
 * pawn stands, no show is left and no move waits.
 */
#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "explore/board/GridItem.h"
#include "explore/board/MapBehaviour.h"
#include "explore/board/MapModule.h"
#include "explore/pawn/ExploreMovePlayer.h"
#include "explore/skills/SkillManager.h"
#include "framework/ui/UIManager.h"

namespace {

constexpr float kStepSeconds = 0.8F;
constexpr int kStepCost = 4;
/// Sent in place of the steps left when the end cell is reached.
constexpr int kArrived = -1;

void Send(GameEvent event, const Args& param) {
    UIManager::Instance().SendUIEvent(event, param);
}

void OpenResults(bool failed) {
    UIManager::Instance().OpenUI("UI_ExploreOver", {failed});
}

/// A walk under one of these panels could replace it before the player has answered.
bool IsAnswerAwaited() {
    constexpr std::array kPanels{"UI_RandomEvent", "UI_RandomWaJueEvent", "UI_ExploreOver"};
    return std::ranges::any_of(kPanels, [](const char* name) { return UIManager::Instance().GetResUI(name); });
}

void ReportStranded(const GridData& cell, std::string_view why) {
    Log::Error(fmt::format("the pawn stays on cell {}, {}: {}", cell.X, cell.Y, why));
}

}  // namespace

void MapBehaviour::OnFrame() {
    // Checked each frame, because nothing here is told when an answer panel closes, and `EndWalk`
    // does not start a waiting move.
    BeginNextTurn();
}

void MapBehaviour::StartMove(int step) {
    if (step > 0) TakeTurn([this, step] { WalkOn(player->gridData->gridType, step); });
}

void MapBehaviour::CornerMove(DirType dirType, int moveStep, MoveType moveType) {
    // A second press finds another state and is dropped.
    if (walk != WalkState::AtFork) return;
    walk = WalkState::Stepping;
    player->moveType = moveType;
    AfterMove(dirType, moveStep);
}

void MapBehaviour::EventEffectBackMove(int moveStep) {
    if (moveStep > 0) TakeTurn([this, moveStep] { BackWardMove(moveStep); });
}

void MapBehaviour::EventEffectBackToStartPoint() {
    TakeTurn([this] {
        PutPlayerOnStart();
        EndWalk();
    });
}

void MapBehaviour::TakeTurn(Action move) {
    Send(GameEvent::SET_DICE_STATE, {true});
    waitingMoves.push_back(std::move(move));
    BeginNextTurn();
}

void MapBehaviour::BeginNextTurn() {
    if (waitingMoves.empty() || !IsTurnOver() || IsAnswerAwaited()) return;
    // Taken off the queue before it runs: a move may end at once, as the return to the start does,
    // and `ReturnDie` needs an empty queue to hand the die back. `walk` is set before the call
    // too, or it would overwrite the `Standing` that `EndWalk` leaves.
    const Action move = std::move(waitingMoves.front());
    waitingMoves.pop_front();
    walk = WalkState::Stepping;
    move();
}

void MapBehaviour::EndWalk() {
    walk = WalkState::Standing;
    ReturnDie();
}

void MapBehaviour::Strand(std::string_view why) {
    ReportStranded(*player->gridData, why);
    EndWalk();
}

void MapBehaviour::ReturnDie() {
    if (IsTurnOver() && waitingMoves.empty()) Send(GameEvent::SET_DICE_STATE, {false});
}

MapBehaviour::Action MapBehaviour::HoldTurn(Action callback) {
    ++shows;
    return WhileAlive([this, callback = std::move(callback)] {
        // The callback runs before the count drops. If it starts another show, `shows` goes 1, 2,
        // 1 and the die stays disabled; the other order would pass through 0 and could hand it
        // back in between.
        if (callback) Attempt(callback);
        --shows;
        ReturnDie();
    });
}

void MapBehaviour::WalkOn(GridType kind, int moveStep) {
    switch (kind) {
        case GridType::START_POINT: return StartPointMove(moveStep);
        case GridType::MOVE: return ForwardMove(moveStep);
        case GridType::DEAD_POINT: return BackWardMove(moveStep);
        case GridType::CORNER: return CornerMove(*player->gridData, moveStep);
        case GridType::GATEWAY: return GateAwayMove(moveStep);
        default: return Strand("no way leads on");
    }
}

void MapBehaviour::GateAwayMove(int moveStep) {
    const auto* door = PlayerCell().Object().TryGet<GateAwayItem>();
    // A door that acts as GATEWAY would send `WalkOn` straight back here without end.
    if (!door || door->functionType == GridType::GATEWAY) return Strand("the door cannot be walked through");
    if (door->functionType == GridType::START_POINT_TOMOVE) return StartPointMove(moveStep);
    WalkOn(door->functionType, moveStep);
}

void MapBehaviour::StartPointMove(int moveStep) {
    player->moveType = MoveType::FORWARD;
    ForwardMove(moveStep);
}

void MapBehaviour::BackWardMove(int moveStep) {
    player->moveType = MoveType::BACKUP;
    ForwardMove(moveStep);
}

// Goes the way `moveType` says: by the first exit, or by `preDir` after `BackWardMove`. MOVE cells
// leave `moveType` alone, so a walk turned round at a dead end keeps going back from cell to cell.
void MapBehaviour::ForwardMove(int moveStep) {
    AfterMove(GetMoveNextDirIndex(*player->gridData), moveStep);
}

void MapBehaviour::CornerMove(const GridData& gridData, int moveStep) {
    std::vector<DirType> directions;
    std::vector<MoveType> moveTypes;
    for (DirType direction : kDirections) {
        if (!gridData.HasExit(direction)) continue;
        directions.push_back(direction);
        moveTypes.push_back(gridData.ExitMoveType(direction));
    }
    if (directions.empty()) return Strand("no way leads on");
    // Set before the buttons are asked for, so that an answer sent back at once is not ignored.
    walk = WalkState::AtFork;
    player->moveType = MoveType::FORWARD;
    Send(GameEvent::SHOW_DIRECTION_BUTTON, {directions, moveTypes, moveStep});
}

DirType MapBehaviour::GetMoveNextDirIndex(const GridData& gridData) const {
    switch (player->moveType) {
        case MoveType::FORWARD: return gridData.FirstExit();
        case MoveType::BACKUP: return gridData.preDir;
        default: return DirType::NONE;
    }
}

void MapBehaviour::AfterMove(DirType dirType, int moveStep) {
    const GridPoint goal = GetMoveXY(player->gridData->Point(), dirType);
    // Looked up before the pawn sets off, so a way that leads to no cell strands it where it
    // stands.
    const GridData* next = SearchGridByXY(goal.x, goal.y);
    if (dirType == DirType::NONE || !next) return Strand("no way leads on");
    Move(dirType, [this, next, moveStep] { EndStep(*next, moveStep - 1); });
}

void MapBehaviour::Move(DirType type, Action completion) {
    const auto facing = static_cast<PlayerTurnDirectionType>(type);
    player->PlayMove(facing);
    // Grid coordinates serve directly as local positions. `gridData` is still the cell being left;
    // `EndStep` changes it after the slide.
    Tween::MoveLocal(player->Object(), {GetMoveXY(player->gridData->Point(), type), 0}, kStepSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(WhileAlive([this, facing, completion = std::move(completion)] {
            player->PlayStand(facing);
            completion();
        }));
}

void MapBehaviour::EndStep(const GridData& reached, int stepsLeft) {
    Send(GameEvent::SHOW_MOVE_STEP, {stepsLeft});
    player->gridData = &reached;
    // Tested before the payment, so the step onto the end cell costs nothing and wins even with
    // steps left over. `Arrived` is not `Standing`, so waiting moves stay put and the die stays
    // disabled.
    if (reached.gridType == GridType::END_POINT) {
        walk = WalkState::Arrived;
        Send(GameEvent::SHOW_MOVE_STEP, {kArrived});
        OpenResults(false);
    } else if (!PayForStep()) {
        Attempt([] { OpenResults(true); });
        EndWalk();
    } else if (stepsLeft > 0) {
        WalkOn(reached.gridType, stepsLeft);
    } else {
        // `EndMove` goes first: a show that it starts raises `shows`, so `EndWalk` finds the turn
        // still open and keeps the die back.
        Attempt([this] { EndMove(); });
        EndWalk();
    }
}

bool MapBehaviour::PayForStep() {
    const SkillManager& skills = SkillManager::Instance();
    if (!skills.isConsume) return true;
    // The change is negative: a rate of 0 gives 0 - 4 = -4, a rate of 0.5 gives 2 - 4 = -2. Power
    // that falls to exactly 0 counts as used up, even on the last step of a walk.
    return Module<MapModule>().ReducePowerByNumber(kStepCost * skills.powerConsumeReduceRate - kStepCost) > 0;
}

void MapBehaviour::EndMove() {
    // The passage is for a walk that ends on a door; one reached with steps left is walked over as
    // its `functionType` has it.
    if (player->gridData->gridType != GridType::GATEWAY) return PlayerCell().TriggerBox();
    PlayPlayerRotateAniInDoor();
}

// Without a partner the pawn comes out of the door that it went in by.
void MapBehaviour::GateWayMove() {
    PlayPraticalAni("act_doorin", [this] {
        if (const GridItem* partner = PartnerOf(PlayerCell())) PutPlayerOn(*partner);
        PlayPlayerRotateAniOutDoor();
    });
}

const GridItem* MapBehaviour::PartnerOf(const GridItem& door) const {
    const auto* entry = door.Object().TryGet<GateAwayItem>();
    if (!entry) {
        Log::Error("-------------------传送门缺少代码脚本-----------------");
        return nullptr;
    }
    for (const auto& other : gateAwayItemList) {
        // The entry door carries the pair's id too, so it has to be left out.
        if (other == entry || other->cuppleID != entry->cuppleID) continue;
        const auto* cell = other->Object().TryGet<GridItem>();
        if (!cell) Log::Error("GridItem Script  is null");
        return cell;
    }
    ReportStranded(door.data, "the door has no partner");
    return nullptr;
}
