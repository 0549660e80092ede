#pragma once

/// The expedition's power, which a reward may give or take wherever it is paid, in the museum too. The map module
/// implements it, and the museum's code finds it through the world.
class PowerPool {
public:
    virtual ~PowerPool() = default;

    /// Both add to the power (a negative amount spends), keep it between 0 and the ceiling, and return it.
    virtual float ReducePowerByNumber(int number) = 0;
    virtual float ReducePowerByPercent(float number) = 0;
};
