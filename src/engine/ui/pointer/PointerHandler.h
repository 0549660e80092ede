#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class SceneObject;
struct InputEvent;

/// The pointer as it stands at one event. Points are screen points.
struct PointerEvent {
    Vec2 point{0};
    Vec2 pressPoint{0};
    /// Since the event before.
    Vec2 delta{0};
    /// Notches of the wheel, up being positive.
    float scroll = 0;
    bool dragging = false;
    /// The object of the interface that the pointer is over, if any.
    Ref<SceneObject> hit;
};

/// The families of pointer events. Each goes to the nearest object, at or above the one that was hit, with a running
/// handler that takes it; there, all such handlers get it.
enum class Gesture { Press, Drag, Drop, Scroll, Select };

/// Mixed into a component, makes its object's rectangle stop the pointer and hands it the events.
class PointerHandler {
public:
    virtual bool Takes(Gesture gesture) const { return gesture == Gesture::Press; }

    /// The pointer comes over or leaves its object or anything below it, whatever the handler takes.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    // Press. A drag of another object ends it early, without a click.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Drag.
    /// The pointer went down, and a drag may follow. Tells whether that caught something moving, which is no press.
    virtual bool OnCatch(const PointerEvent&) { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual void OnDrop(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

    // Select. An object is selected from a press on it until a press elsewhere, and gets the keyboard meanwhile.
    virtual void OnSelect(const PointerEvent&) {}
    virtual void OnUpdateSelected(const PointerEvent&) {}
    virtual void OnDeselect(const PointerEvent&) {}
    /// An arrow key; `delta` is its direction.
    virtual void OnMove(const PointerEvent&) {}
    virtual void OnKeyboard(const InputEvent&) {}

protected:
    ~PointerHandler() = default;
};
