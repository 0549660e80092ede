/*
 * Passes pointer events to the matching callbacks and sorts clicks into single and double by the
 * real time between them.
 */
#include "framework/widgets/EventTriggerListener.h"

#include "engine/scene/World.h"

namespace {

constexpr double kDoubleClickSeconds = 0.2;
/// Frame times are floats, so their sum can miss the limit by a hair.
constexpr double kRounding = 1e-6;

}  // namespace

EventTriggerListener& EventTriggerListener::Get(SceneObject& go) {
    return go.GetOrAdd<EventTriggerListener>();
}

bool EventTriggerListener::Takes(Gesture gesture) const {
    return gesture == Gesture::Press || gesture == Gesture::Select ||
           (gesture == Gesture::Drag && (onDrag || onEndDrag));
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
    const double now = World::Current().Time().realNow;
    const bool isDouble = clickTime != 0 && now - clickTime <= kDoubleClickSeconds + kRounding;
    // A double click clears the time, so clicks at 1.0, 1.15 and 1.3 seconds count as single,
    // double, single.
    clickTime = isDouble ? 0 : now;
    (isDouble && onDBClick ? onDBClick : onClick)(event);
}
