/*
 * Runs a visit from claiming a spot to giving it back. Act walks the visitor to the spot and
 * advances two timers only while it is there: one triggers cheers and poses, the other ends the
 * visit by setting ChangeState. Reason then releases the spot and hands the visitor over to the
 * leave state.
 */
#include "museum/visitors/VisitState.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "museum/actors/AIController.h"
#include "museum/actors/BaseActor.h"
#include "museum/events/EventManager.h"
#include "museum/scene/GameManager.h"
#include "museum/scene/InputManager.h"

namespace {

constexpr int kPosePercent = 50;

}  // namespace

VisitState::VisitState()
    : FSMState(FSMStateID::VisitStart, GameManager::Instance().Waitime()),
      idelWaitime(static_cast<float>(Chance().Range(1, 3))) {}

void VisitState::Act(BaseActor& actor) {
    if (!currentVisit) currentVisit = GameManager::Instance().GetVisitSpot();
    // With no spot to be had, the visitor stays as it is and asks again on the next call.
    if (!currentVisit) return;

    AIController& controller = *actor.AiController;
    controller.FindPath(currentVisit->Object().Position());
    controller.FaceDirection();
    // The exchange stores the new answer and returns the old one, so Arrive runs only on the
    // change from walking to standing.
    const bool wasThere = std::exchange(moveOver, controller.IsReached());
    if (!moveOver) return;
    EventManager::Instance().IsStartAcount = true;
    if (!wasThere) Arrive(actor);

    // Haste divides both waits: at 2, a pause of 2 seconds ends after 1.
    const float haste = InputManager::Instance().TotalScale();
    idelCurrentime += FrameSeconds();
    if (idelCurrentime >= idelWaitime / haste) {
        idelCurrentime = 0;
        Admire(actor);
    }
    currenTime += FrameSeconds();
    if (currenTime >= waiTime / haste) ChangeState = true;
}

void VisitState::Reason(BaseActor& actor) {
    if (!ChangeState) return;
    GameManager& game = GameManager::Instance();
    // The spot is needed for its name here, so this comes before the transition; Release sets
    // currentVisit to null.
    game.SetVisitSpotState(currentVisit->Object().name, true);
    std::erase(game.VisitGuestList, &actor);
    actor.AiController->SetTransition(FSMStateID::Leave);
}

void VisitState::Arrive(BaseActor& actor) const {
    actor.Target = currentVisit->Object();
    actor.CurrentSplotName = currentVisit->Object().name;
    auto& standing = GameManager::Instance().VisitGuestList;
    // The search keeps a visitor that arrives a second time from being listed twice.
    if (std::find(standing.begin(), standing.end(), &actor) == standing.end()) standing.emplace_back(actor);
    // Or it would run on the spot until its first cheer.
    actor.PlayAnimation(0, "stand" + TurnToExhibit(actor), true);
}

void VisitState::Admire(BaseActor& actor) const {
    const std::string side = TurnToExhibit(actor);
    const bool poses = Chance().Range(1, 101) <= kPosePercent;
    actor.PlayAnimation(0, (poses ? "pz" : "huanhu") + side, false);
    // The cheer or pose plays once, and this looping stand follows it on the same track.
    actor.AddAnimation(0, "stand" + side, true);
}

std::string VisitState::TurnToExhibit(BaseActor& actor) const {
    const SceneObject* facePoint = GameManager::Instance().GetFacePoint(currentVisit->FaceObjName);
    if (!facePoint)
        Fail("{} names the missing face point \"{}\"", currentVisit->Object().name, currentVisit->FaceObjName);
    return actor.StandFaceDirection(facePoint->Position());
}
