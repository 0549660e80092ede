/*
 * Walks a visitor to the exit and has it removed. Act steers and sets ChangeState on arrival, and
 * Reason removes the visitor once that is set.
 */
#include "museum/visitors/LeaveState.h"

#include "engine/scene/World.h"
#include "museum/actors/AIController.h"
#include "museum/actors/BaseActor.h"
#include "museum/scene/GameManager.h"

namespace {

constexpr float kShortestWayOutSeconds = 2;

}  // namespace

// The exit is the door at index 1, so the list needs at least two.
LeaveState::LeaveState()
    : FSMState(FSMStateID::Leave, kShortestWayOutSeconds), target(GameManager::Instance().GetDoorList()[1]) {}

void LeaveState::Act(BaseActor& actor) {
    AIController& controller = *actor.AiController;
    controller.FindPath(target->Position());
    controller.FaceDirection();
    currenTime += FrameSeconds();
    if (currenTime < waiTime) return;
    moveOver = controller.IsReached();
    if (moveOver) ChangeState = true;
}

void LeaveState::Reason(BaseActor& actor) {
    if (ChangeState) GameManager::Instance().RemoveGuest(actor);
}
