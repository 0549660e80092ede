/*
 * Reuses effect copies by their active state: a hidden copy is free, a shown one is in use. Take
 * hands out a copy without showing it, Play shows it, and the end of its animation hides it again.
 */
#include "panels/main/RigPool.h"

#include <fmt/core.h>

#include "engine/animation/Rig.h"
#include "engine/scene/SceneObject.h"

Rig& RigPool::Take(const Rig& source, SceneObject& parent) {
    // The source and parent count only when a new copy is made; a reused copy keeps its own.
    for (const Ref<Rig>& copy : copies) {
        if (!copy->Object().IsActive()) return *copy;
    }
    SceneObject& object = source.Object().Copy(&parent);
    object.name = fmt::format("{}({})", source.Object().name, copies.size());
    auto& copy = object.Get<Rig>();
    // The capture refers to the scene object itself, not to a local, so it stays valid after Take
    // returns.
    copy.onComplete.Set([&object] { object.Hide(); });
    copies.emplace_back(copy);
    return copy;
}

void RigPool::HideAll() const {
    for (const Ref<Rig>& copy : copies) copy->Object().Hide();
}

void RigPool::Play(Rig& effect, std::string_view animation) {
    effect.ClearTracks();
    effect.Play(animation);
    effect.Object().Show();
}
