#pragma once

/// The feel of a scroll view along its axis: it follows a finger, coasts when let go, and springs back from past its
/// ends. The offset runs from 0 at the start of the content to the range at its end.
class ScrollMotion {
public:
    float Offset() const { return offset; }
    float Speed() const { return velocity < 0 ? -velocity : velocity; }

    /// Goes there at once and stays.
    void JumpTo(float target);

    void Grab();
    /// `distance` is how far the finger has gone since `Grab`.
    void Pull(float distance, float range, float viewLength);
    void Release() { held = false; }

    void Step(float seconds, float range);

private:
    float offset = 0;
    float velocity = 0;
    float offsetAtGrab = 0;
    float offsetAtLastStep = 0;
    bool held = false;
};
