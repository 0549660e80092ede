/*
 * Looks up maps and points in the config tables and keeps the expedition's power between 0 and its
 * ceiling. `ResetPower` has to run first for a board, since it sets the ceiling that `SetPower`
 * clamps to. The reducing methods add their argument, so a loss is a negative number.
 */
#include "explore/board/MapModule.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "framework/ui/UIManager.h"

const std::vector<const MapControlConfigData*>& MapModule::GetMapConfigDataList() const {
    return Table<MapControlConfigDatabase>().FindAll();
}

const MapPointConfigData* MapModule::GetMapPointTriggerByID(int pointId) const {
    return Table<MapPointConfigDatabase>().GetDataByKey(pointId);
}

void MapModule::ResetPower(int powerNumber) {
    PowerMaxNumber = powerNumber;
    SetPower(static_cast<float>(powerNumber));
}

float MapModule::ReducePowerByNumber(int number) {
    return SetPower(CurrentPowerNumber + static_cast<float>(number));
}

float MapModule::ReducePowerByPercent(float number) {
    // A percentage of the ceiling, not of what is left: -10 with a ceiling of 200 takes 20 off.
    return SetPower(CurrentPowerNumber + static_cast<float>(PowerMaxNumber) * number * 0.01F);
}

float MapModule::SetPower(float value) {
    CurrentPowerNumber = std::max(0.0F, std::min(value, static_cast<float>(PowerMaxNumber)));
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_POWER);
    return CurrentPowerNumber;
}
