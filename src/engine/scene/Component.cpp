/*
 * Keeps a component's running state in step with its own switch and its object's visibility, and
 * hands routines and delayed destruction on to the shared lists.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool on) {
    enabled = on;
    RefreshRunning();
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (dying) return;
    // Set before the hook, so that a hook that destroys the component again returns at once.
    dying = true;
    if (created) Attempt([this] { OnDestroyed(); });
    // Cleared directly, so OnHidden is not called on this way out.
    running = false;
    Expire();
    object->Drop(*this);
}

void Component::StartRoutine(Routine routine) {
    Routines::Instance().Start(*this, std::move(routine));
}

void Component::After(float seconds, std::function<void()> action) {
    Routines::Instance().Delay(*this, seconds, std::move(action));
}

void Component::StopRoutines() {
    Routines::Instance().StopAll(*this);
}

void Component::Create() {
    if (created || dying) return;
    created = true;
    OnCreated();
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool now = created && enabled && !dying && object->IsVisible();
    if (now == running) return;
    // The flag changes before the hook, so a hook that switches the component again starts from
    // the new state.
    running = now;
    Attempt([this] { running ? OnShown() : OnHidden(); });
}
