/*
 * Gives a walking figure its id, controller, speed and speech bubble, and picks animations to suit
 * its direction. `Init` sets these up, `OnFrame` keeps the bubble overhead, and `Release` takes
 * them down before the object goes.
 */
#include "museum/actors/BaseActor.h"

#include "engine/animation/Rig.h"
#include "engine/scene/World.h"
#include "framework/display/PopUpCom.h"
#include "framework/resources/ResourceManager.h"
#include "museum/actors/AIController.h"
#include "museum/scene/SortLayerCom.h"

namespace {

constexpr int kFirstActorId = 10100;
PerWorld<int> nextActorId(kFirstActorId);

}  // namespace

BaseActor::BaseActor() = default;
BaseActor::~BaseActor() = default;

void BaseActor::Init() {
    AnimatedActor::Init();
    // Takes the number and then advances it, so the first actor gets 10100 and the second 10101.
    ActorID = (*nextActorId)++;
    // The override must set `AiController`, because `SetSpeed` uses it on the next line.
    InitAIController();
    SetSpeed(kWalkingSpeed);
    Object().GetOrAdd<SortLayerCom>();
}

void BaseActor::OnFrame() {
    if (popUp) popUp->FellowActor(Object().Position() + offPos);
}

void BaseActor::Release() {
    // The controller must be released while the reference still points to it.
    if (AiController) AiController->Release();
    CustomerData = nullptr;
    AiController = nullptr;
    Target = nullptr;
    if (Rig* rig = GetAnimationPlayer()) rig->Destroy();
    ClosePopUp();
}

void BaseActor::SetSpeed(float speed) {
    AiController->SetMoveSpeed(speed);
}

float BaseActor::GetSpeed() const {
    return AiController->MoveSpeed();
}

void BaseActor::RunFaceDirection(Vec2 direction, bool isReach) {
    if (isReach) return;
    SetScaleX(direction.x > 0);
    // Moving up the screen shows the back: a direction of (-1, 0.5) plays "runb" unmirrored. Level
    // movement plays "runa".
    PlayAnimation(0, direction.y > 0 ? "runb" : "runa", true);
}

std::string BaseActor::StandFaceDirection(Vec3 targetPosition) {
    const Vec3 direction = targetPosition - Object().Position();
    const bool toTheRight = direction.x > 0;
    SetScaleX(toTheRight);
    // A target at exactly the same height gives "b" on the right but "a" on the left or straight
    // ahead.
    const bool towardsViewer = toTheRight ? direction.y < 0 : direction.y <= 0;
    return towardsViewer ? "a" : "b";
}

void BaseActor::ShowPopUp(Callback<> callback, int faceType) {
    ClosePopUp();
    SceneObject& holder = World::Current().Find("PathMap/NpcSlider");
    popUp = ResourceManager::Instance()
                .GetResourceInstantiate("PopUpItem", &holder, ResourceType::TemplateItem)
                .Get<PopUpCom>();
    // Placed at once, since `OnFrame` would not move it until the actor's next step.
    popUp->FellowActor(Object().Position() + offPos);
    popUp->ShowSantaClausPop(faceType, std::move(callback));
}

void BaseActor::ClosePopUp() {
    if (popUp) popUp->Release();
}
