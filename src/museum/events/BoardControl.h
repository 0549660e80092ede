#pragma once

/// What rewards may do to the expedition under way. The board's manager implements it, and the museum's code finds it
/// through the world.
class BoardControl {
public:
    virtual ~BoardControl() = default;

    /// Walks the pawn on; if it is walking already, this walk follows.
    virtual void StartMove(int step) = 0;
    virtual void EventEffectBackMove(int moveStep) = 0;
    virtual void EventEffectBackToStartPoint() = 0;

    /// Sets how far around the pawn the fog lifts, in cells.
    virtual void UsePromp(float radius) = 0;
};
