#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

/// What images and texts share: they fill their object's rectangle, can be greyed and can stop the pointer.
class Widget : public Drawable {
public:
    static void Describe(Bindings<Widget>& bind);

    /// Drawn without colour; a sprite needs a grey twin for that.
    bool grey = false;
    /// When not set, it takes taps only as a part of a control.
    std::optional<bool> takesTaps;

protected:
    /// Screen units to one unit of its object: 1 under a canvas, more in a scene.
    float UnitScale() const;
    /// Its object's rectangle in the units in which it draws.
    Rect Box() const;
};
