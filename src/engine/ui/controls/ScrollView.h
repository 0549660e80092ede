#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/ScrollMotion.h"
#include "engine/ui/pointer/PointerHandler.h"

/// A window onto content that is longer than it, moved by a drag or the wheel. The content slides within its parent's
/// rectangle; along the scrolling axis its place belongs to the view. In a layout it brings a `Clip` along.
class ScrollView final : public Component, public PointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(Bindings<ScrollView>& bind);

    void OnCreated() override;
    void OnHidden() override { motion.Release(); }
    void OnAfterFrame() override;

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Drag || gesture == Gesture::Scroll; }
    bool OnCatch(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override { motion.Grab(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { motion.Release(); }
    void OnScroll(const PointerEvent& event) override;

    /// 0 at the top or left end and 1 at the other; beyond them while it is pulled past an end.
    float NormalisedPosition() const;
    /// Goes there at once and stops coasting.
    void SetNormalisedPosition(float share);

    /// Unless it is set, the object "Content" below it, or else its first child.
    Ref<SceneObject> content;

private:
    int Axis() const { return direction == Direction::Vertical ? 1 : 0; }
    float Range() const;
    void JumpWithin(float offset);
    void PlaceContent();

    Direction direction = Direction::Vertical;
    ScrollMotion motion;
    float lastRange = 0;
};
