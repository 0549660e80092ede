#pragma once

#include <vector>

#include "framework/modules/BaseModule.h"
#include "museum/events/BoardControl.h"

struct MapControlConfigData;
struct MapPointConfigData;

/// The maps and their points, and the power of the expedition under way. None of it is saved.
class MapModule final : public BaseModule, public PowerPool {
public:
    const std::vector<const MapControlConfigData*>& GetMapConfigDataList() const;
    /// Null when there is no such point.
    const MapPointConfigData* GetMapPointTriggerByID(int pointId) const;

    /// Sets the ceiling and fills the power up to it.
    void ResetPower(int powerNumber);
    float ReducePowerByNumber(int number) override;
    float ReducePowerByPercent(float number) override;

    /// How full the power is, from 0 to 1.
    float PowerShare() const {
        return PowerMaxNumber > 0 ? CurrentPowerNumber / static_cast<float>(PowerMaxNumber) : 0;
    }

    int PowerMaxNumber = 500;
    float CurrentPowerNumber = 500;

private:
    float SetPower(float value);
};
