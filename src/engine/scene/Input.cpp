/*
 * Turns the events queued since the last frame into this frame's events and pointer state.
 */
#include "engine/scene/Input.h"

#include <algorithm>

using Kind = InputEvent::Kind;

void Input::BeginFrame() {
    events.clear();
    // Events posted from here on land in the emptied queue and wait for the next frame.
    events.swap(queued);
    pressed = false;
    for (const InputEvent& event : events) {
        // Keys and text carry no pointer position, and their default point would throw the pointer
        // to the origin.
        if (event.kind == Kind::Key || event.kind == Kind::Text) continue;
        position = event.point;
        if (event.kind == Kind::Press) held = pressed = true;
        if (event.kind == Kind::Release) held = false;
    }
}

bool Input::WasKeyPressed(std::string_view name) const {
    return std::ranges::any_of(events, [name](const InputEvent& e) { return e.kind == Kind::Key && e.text == name; });
}
