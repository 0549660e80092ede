#pragma once

#include <vector>

#include "framework/modules/BaseModule.h"

struct MapControlConfigData;
struct MapPointConfigData;

/// The maps and their points, and the power of the expedition under way. None of it is saved.
class MapModule final : public BaseModule {
public:
    const std::vector<const MapControlConfigData*>& GetMapConfigDataList() const;
    /// Null when there is no such point.
    const MapPointConfigData* GetMapPointTriggerByID(int pointId) const;

    /// Sets the ceiling and fills the power up to it.
    void ResetPower(int powerNumber);
    /// Both add to the power (a negative amount spends), keep it between 0 and the ceiling, and return it.
    float ReducePowerByNumber(int number);
    float ReducePowerByPercent(float number);

    /// How full the power is, from 0 to 1.
    float PowerShare() const {
        return PowerMaxNumber > 0 ? CurrentPowerNumber / static_cast<float>(PowerMaxNumber) : 0;
    }

    int PowerMaxNumber = 500;
    float CurrentPowerNumber = 500;

private:
    float SetPower(float value);
};
