/*
 * Lets a layout attach handlers to three of the listener's signals and works out which gestures it
 * claims. The claim follows from which signals hold callbacks at the time of asking.
 */
#include "framework/widgets/UUIEventListener.h"

#include "engine/scene/Bindings.h"

void UUIEventListener::Describe(Bindings<UUIEventListener>& bind) {
    const auto event = [&bind](std::string_view name, VoidDelegate UUIEventListener::*signal) {
        // The handler is read from the layout value once and kept in the callback, which ignores
        // the object and passes 0.
        bind.Custom(name, [signal](UUIEventListener& self, const LayoutValue& value) {
            (self.*signal).Add([handler = value.Handler()](SceneObject&) { handler(0); });
        });
    };
    event("onClick", &UUIEventListener::onClick);
    event("onDown", &UUIEventListener::onDown);
    event("onUp", &UUIEventListener::onUp);
}

UUIEventListener& UUIEventListener::Get(SceneObject& go) {
    return go.GetOrAdd<UUIEventListener>();
}

// A listener for clicks alone must not keep drags and the wheel from a list around it.
bool UUIEventListener::Takes(Gesture gesture) const {
    switch (gesture) {
        case Gesture::Press: return true;
        // One drag callback claims the whole gesture, so a listener with only `onDragEnd` still
        // takes drags.
        case Gesture::Drag: return onDragBegin || onDrag || onDragEnd;
        case Gesture::Drop: return static_cast<bool>(onDrop);
        case Gesture::Scroll: return static_cast<bool>(onScroll);
        case Gesture::Select: return onSelect || onUpdateSelect || onDeSelect || onMove;
    }
    return false;
}
