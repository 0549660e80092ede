#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Painter;

/// A component that shows something. It draws in screen units around its object's pivot, y up; in a scene, a hundred of
/// those make one world unit. Under a canvas drawables are drawn in the order of the tree. In a scene they are drawn
/// by rising `order`, except within a `DepthBand` (see ViewModifiers.h), where what stands lower is drawn in front.
class Drawable : public Component {
public:
    static constexpr float kUnitsPerWorldUnit = 100;

    static void Describe(Bindings<Drawable>& bind);

    /// Called only when a frame is really drawn, so the game's rules must not depend on it.
    virtual void Draw(Painter& painter) = 0;

    Color color;
    int order = 0;
    /// Splits a depth band while it is shown: lower orders stay behind it and higher ones in front, wherever they
    /// stand.
    bool curtain = false;
};
