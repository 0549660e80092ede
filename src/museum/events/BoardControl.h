#pragma once

// What rewards may do to the expedition. The museum's code finds each through the world.

/// The board of the expedition under way, which only the exploration scene has. The board's manager implements it.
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

/// The expedition's power, which a reward may give or take wherever it is paid, in the museum too. The map module
/// implements it.
class PowerPool {
public:
    virtual ~PowerPool() = default;

    /// Both add to the power (a negative amount spends), keep it between 0 and the ceiling, and return it.
    virtual float ReducePowerByNumber(int number) = 0;
    virtual float ReducePowerByPercent(float number) = 0;
};
