#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Places its object's active children as one block. It works only after they have changed, and before the next
/// drawing or hit test; children are tied by their anchors, so they follow when the object itself is resized.
class Arranger : public Component {
public:
    static void Describe(Bindings<Arranger>& bind);

    /// Carries out every arrangement that is due, for code that wants to read the result at once.
    static void SettleAll();

    void OnShown() override { Request(); }
    void OnChildrenChanged() override { Request(); }

    /// Call after changing a field.
    void Request();

    struct Padding {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    Vec2 spacing{0};
    Padding padding;
    /// The object grows and shrinks with the block.
    bool fit = false;

protected:
    virtual void Arrange(const std::vector<SceneObject*>& children) = 0;

    /// Where the block lies in the object, in shares from the bottom left.
    Vec2 Align(Vec2 usual) const { return align.value_or(usual); }

    /// Along one axis, puts a child's lower edge `start` from the lower edge of a block of the given length.
    void Place(SceneObject& child, int axis, float start, float blockLength, float alignment) const;
    void FitTo(int axis, float blockLength);

private:
    void Settle();
    Vec2 PaddingBefore() const { return {padding.left, padding.bottom}; }
    Vec2 PaddingAround() const { return PaddingBefore() + Vec2(padding.right, padding.top); }

    std::optional<Vec2> align;
    bool due = false;
};
