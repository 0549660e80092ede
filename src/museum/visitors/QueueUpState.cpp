#include "museum/visitors/QueueUpState.h"

#include "engine/scene/World.h"
#include "museum/actors/AIController.h"
#include "museum/actors/BaseActor.h"
#include "museum/scene/GameManager.h"

namespace {

constexpr float kSecondsAtTheDoor = 0.3F;

}  // namespace

QueueUpState::QueueUpState()
    : FSMState(FSMStateID::QueueUp, kSecondsAtTheDoor), queueCom(GameManager::Instance().GetQueueCom()) {}

void QueueUpState::Act(BaseActor& actor) {
    currenTime += FrameSeconds();
    if (currenTime < waiTime) return;
    // A newcomer is not in the line yet, so its first steps lead to the head, and the next request to its place.
    AIController& controller = *actor.AiController;
    controller.FindPath(queueCom->GetQueuePosition(actor));
    moveOver = controller.IsReached();
    if (moveOver) actor.PlayAnimation(0, "standb", true);
    controller.FaceDirection();
    queueCom->AddToQueueList(actor);
}
