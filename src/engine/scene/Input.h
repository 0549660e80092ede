#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct InputEvent {
    enum class Kind { Press, Move, Release, Scroll, Key, Text };

    Kind kind = Kind::Move;
    /// The pointer's screen point, from the bottom left; for the four pointer kinds.
    Vec2 point{0};
    /// Notches of the wheel, up being positive.
    float scroll = 0;
    /// A key's name ("T", "Backspace", "Return"), or typed UTF-8 text.
    std::string text;
};

/// The primary pointer (the left mouse button or the first finger) and the keyboard, as they stand in this frame.
class Input {
public:
    /// Queues an event for the next frame.
    void Post(InputEvent event) { queued.push_back(std::move(event)); }
    void BeginFrame();

    /// This frame's events, in order.
    const std::vector<InputEvent>& Events() const { return events; }

    Vec2 PointerPosition() const { return position; }
    /// A tap shorter than a frame counts as held for that frame.
    bool IsPointerHeld() const { return held || pressed; }
    bool WasPointerPressed() const { return pressed; }
    bool WasKeyPressed(std::string_view name) const;

private:
    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    Vec2 position{0};
    bool held = false;
    bool pressed = false;
};
