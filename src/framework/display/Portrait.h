#pragma once

#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/scene/SceneObject.h"
#include "framework/resources/ResourceManager.h"

/// Gives a figure the rig, the skin and the starting animation of a portrait template.
inline void ShowPortrait(Rig& figure, std::string_view templateName) {
    SceneObject& portrait =
        ResourceManager::Instance().GetResourceInstantiate(templateName, &figure.Object(), ResourceType::ActorUI);
    figure.ShowSameAs(portrait.Get<Rig>());
    portrait.DestroyNow();
}
