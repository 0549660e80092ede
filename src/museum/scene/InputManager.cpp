/*
 * Switches between waiting for a press and running the window that a press has opened. The pace is
 * set again on each frame of waiting or hurrying, so visitors who have just come in take it on
 * too.
 */
#include "museum/scene/InputManager.h"

#include "config/SettingTables.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/World.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/actors/BaseActor.h"
#include "museum/halls/SceneClick.h"
#include "museum/scene/GameManager.h"

namespace {

constexpr float kWindowSeconds = 1;

bool ShowsClickStarAt(Vec2 screenPoint) {
    const Camera* camera = Camera::TryMain();
    const Collider* hit = camera ? Collider::At(camera->ScreenToWorld(screenPoint)) : nullptr;
    // A press that hits nothing shows no star, and so it hurries the visitors.
    if (!hit || hit->Object().tag != "SceneClickAni") return false;
    const auto* decoration = hit->Object().TryGet<SceneClick>();
    return decoration && decoration->IsEffectExsit();
}

}  // namespace

void InputManager::MainUpdate() {
    World& world = World::Current();
    if (isMouseDown) {
        if (IsSpeedUp) SetPace(speedParam, speedParam);
        currentTime += world.Time().realDelta;
        if (currentTime < kWindowSeconds) return;
        currentTime = 0;
    }
    // Reached while waiting and also on the frame that ends a window, where it undoes the hurried
    // pace. A pointer still held then opens the next window at once, but its hurried pace starts
    // only with the following frame.
    SetPace(BaseActor::kWalkingSpeed, 1);
    isMouseDown = world.GetInput().IsPointerHeld();
    IsSpeedUp = isMouseDown && !ShowsClickStarAt(world.GetInput().PointerPosition());
}

void InputManager::SetSpeedParam() {
    speedParam = GameModuleManager::GlobalData().ClickSpeed;
}

void InputManager::SetPace(float moveSpeed, float timeScale) {
    SetAnimationMoveSpeed(moveSpeed);
    SetAnimationTimeScale(timeScale);
    totalScale = timeScale;
}

void InputManager::SetAnimationMoveSpeed(float speed) const {
    for (const Ref<BaseActor>& guest : GameManager::Instance().GetGuestList()) guest->SetSpeed(speed);
}

void InputManager::SetAnimationTimeScale(float scale) const {
    for (const Ref<BaseActor>& guest : GameManager::Instance().GetGuestList()) guest->SetTimeScale(scale);
}
