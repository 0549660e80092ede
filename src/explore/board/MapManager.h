#pragma once

#include <map>

#include "engine/scene/ComponentSingleton.h"
#include "museum/events/BoardControl.h"

class MapBehaviour;
struct MapPointConfigData;

/// The way in to the expedition's board: it builds one, hands moves on to it, and decides what each kind of event
/// point shows.
class MapManager final : public ComponentSingleton<MapManager>, public BoardControl {
public:
    /// Builds one of the map's boards, chosen by chance, in the exploration scene.
    void Init(int mapId);
    /// An error outside an expedition.
    MapBehaviour& Board() const;

    void StartMove(int step) override;
    void CornerMove(int dirType, int step, int moveType);
    void EventEffectBackMove(int moveStep) override;
    void EventEffectBackToStartPoint() override;
    void UsePromp(float radius) override;

    const MapPointConfigData* GetMapPointTrigger(int id) const;
    void ClearMapData() { triggerBoxList.clear(); }

    // Each plays its sign or effect at the pawn, and only then draws the outcome.
    void TriggerRightNow(const MapPointConfigData& data);
    void TriggerCombatPoint(const MapPointConfigData& data);
    void TriggerTrapPoint(const MapPointConfigData& data);
    void TriggerTreasurePoint(const MapPointConfigData& data);
    void TriggerRandomEvent(const MapPointConfigData& data);

private:
    Ref<MapBehaviour> mapComponent;
    /// How many points of each key are still to be placed.
    std::map<int, int> triggerBoxList;
};
