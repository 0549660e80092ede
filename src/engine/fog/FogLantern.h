#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Lifts the nearest `FogOfWar` above its object in a circle around the object, wherever it goes.
class FogLantern final : public Component {
public:
    static void Describe(Bindings<FogLantern>& bind);

    void OnAfterFrame() override;

    /// Takes effect at once.
    void SetRadius(float value);

private:
    void Shine();

    float radius = 1;
    std::optional<Vec3> lastPlace;
};
