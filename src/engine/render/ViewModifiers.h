#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// What an object inherits from those above it about how it is shown.
struct ViewState {
    /// Set under a canvas.
    std::optional<int> canvasOrder;
    /// In screen points.
    std::optional<Rect> clip;
    float opacity = 1;
    bool takesTaps = true;
    /// The look of a pressed or disabled control: moved on the screen, darkened, without colour.
    Vec2 nudge{0};
    float brightness = 1;
    bool grey = false;
    /// The world height at which it counts as standing, when that is not its own.
    std::optional<float> foot;
};

/// A component that changes how its object and everything below it are shown.
class ViewModifier : public Component {
public:
    virtual void Modify(ViewState& state) const = 0;
};

/// Makes everything below it part of the interface, which is drawn over the scene by rising `order`. The outermost
/// canvas covers the screen; one inside another only lifts its part to an order of its own.
class Canvas final : public ViewModifier {
public:
    static void Describe(Bindings<Canvas>& bind);
    void OnCreated() override;
    void Modify(ViewState& state) const override;

    int order = 0;
    /// The camera that it is shown through; none for an overlay. Both are orthographic, so the picture is the same.
    Ref<Component> camera;
};

/// Cuts everything below it off at its object's rectangle, for the eye and for the pointer.
class Clip final : public ViewModifier {
public:
    void Modify(ViewState& state) const override;
};

/// Fades everything below it as one, and can let the pointer through it.
class Opacity final : public ViewModifier {
public:
    static void Describe(Bindings<Opacity>& bind);
    void Modify(ViewState& state) const override;

    float alpha = 1;
    bool takesTaps = true;
};

/// Makes everything below it count as standing where its object stands, so that the parts of one thing stay together
/// in a depth band, in their own order.
class Foot final : public ViewModifier {
public:
    static void Describe(Bindings<Foot>& bind);
    void Modify(ViewState& state) const override;

private:
    float footY = 0;
};

/// While one is shown, all drawables in the scenes whose order lies in its range are drawn by where they stand, the
/// lowest in front, and only those that stand level by their order.
class DepthBand final : public Component {
public:
    static void Describe(Bindings<DepthBand>& bind);

    bool Holds(int order) const { return order >= from && order <= to; }

    int from = 0;
    int to = 0;
};
