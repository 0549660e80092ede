#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// Makes its object's rectangle, or a circle around its pivot, answer to the pointer in the scene.
class Collider final : public Component {
public:
    static void Describe(Bindings<Collider>& bind);

    /// The running collider at a point of the world's x-y plane, or null. Of several, the lowest is in front.
    static Collider* At(Vec2 worldPoint);

    bool Contains(Vec2 worldPoint) const;

    Signal<> onPress;
    /// The pointer that was pressed on it is released over it.
    Signal<> onRelease;

private:
    float radius = 0;
};
