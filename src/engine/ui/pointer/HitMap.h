#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer/PointerHandler.h"

/// A place that takes a tap now.
struct TapTarget {
    SceneObject* object;
    Vec2 point;
};

/// The parts of the interface that stop the pointer, as they lie at this moment. Points are screen points.
class HitMap {
public:
    /// No control is harder to hit than a square of this size.
    static constexpr float kLeastTouchSize = 88;

    HitMap();

    /// The frontmost object at the point, or null. A near miss of a control counts as a hit unless it is on another
    /// one.
    SceneObject* HitTest(Vec2 point) const;
    /// Every object whose own rectangle is at the point, front to back.
    std::vector<SceneObject*> HitAll(Vec2 point) const;
    /// The object that a tap at the point would go to, or null.
    SceneObject* ClickReceiver(Vec2 point) const { return ReceiverOf(HitTest(point), Gesture::Press); }

    /// A point, as near its middle as may be, at which a tap goes to the object.
    std::optional<Vec2> TapPoint(const SceneObject& object) const;
    /// All that a tap can reach and that is not disabled, back to front.
    std::vector<TapTarget> TapTargets() const;

    /// The nearest object at or above `hit` that takes the gesture, or null.
    static SceneObject* ReceiverOf(SceneObject* hit, Gesture gesture);

private:
    struct Surface {
        SceneObject* object;
        /// The part of the screen that it is not cut off from.
        Rect window;
        /// False for an image or text that only widens its control's reach.
        bool solid;
        bool isControl;

        bool Covers(Vec2 point) const;
        bool Reaches(Vec2 point) const;
    };

    /// Back to front.
    std::vector<Surface> surfaces;
};
