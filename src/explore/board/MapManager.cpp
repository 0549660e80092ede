/*
 * Builds a layout drawn by chance into the scene and links the board to the events. Moves are
 * passed straight to `MapBehaviour`. The trigger methods are called the other way, from
 * `GridItem::TriggerBox`: they have the board play a show at the pawn and hand over a callback
 * that asks `EventManager` for the result. The callbacks hold the point by reference, so its
 * record must outlive the show.
 */
#include "explore/board/MapManager.h"

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "engine/core/Error.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "explore/board/BoardLayout.h"
#include "explore/board/MapBehaviour.h"
#include "explore/board/MapModule.h"
#include "museum/events/EventManager.h"
#include "museum/figures/FigureModule.h"

namespace {

std::map<int, int> PointCounts(const MapControlConfigData& map) {
    if (map.MaoPoint.size() % 2 != 0) Fail("map {}: the last of its points has no count", map.Key);
    std::map<int, int> counts;
    // {3, 2, 7, 1} becomes {3: 2, 7: 1}; a key listed twice keeps its later count.
    for (std::size_t i = 0; i < map.MaoPoint.size(); i += 2) counts[map.MaoPoint[i]] = map.MaoPoint[i + 1];
    return counts;
}

/// The team wins when its sum reaches a threshold drawn from the point's.
void Contest(const MapPointConfigData& point, int teamSum) {
    // A tie wins: a sum of 10 is enough for a drawn 10. The threshold is drawn anew for each
    // contest.
    const bool won = teamSum >= Chance().Pick(point.JudgeValue);
    EventManager::Instance().GetPropEvent(Chance().Pick(won ? point.WinText : point.LoseText));
}

}  // namespace

void MapManager::Init(int mapId) {
    const MapControlConfigData& map = Table<MapControlConfigDatabase>().Require(mapId);
    triggerBoxList = PointCounts(map);

    const SceneObject& scene = World::Current().ActiveScene();
    mapComponent = scene.Find<MapBehaviour>("MapContainer");
    Picture& background = scene.Find<Picture>("BackgroundMap");

    const MapSize& layout = CreateBoardLayout(Chance().Pick(map.Layouts), mapComponent->Object());
    background.sprite = layout.ground;
    // Half of what the background has to spare: 12 by 20 around 8 by 14 leaves (2, 3), so the
    // container goes to (2.5, 0, 3), with the picture's y on the z axis.
    const Vec2 margin = (background.Size() - Vec2(layout.Xsize(), layout.Ysize())) * 0.5F;
    mapComponent->Object().SetPosition({margin.x + 0.5F, 0, margin.y});
    // Comes last, because it searches the layout created above; it leaves `triggerBoxList` empty.
    mapComponent->Init(triggerBoxList);
}

MapBehaviour& MapManager::Board() const {
    return *mapComponent;
}

void MapManager::StartMove(int step) {
    Board().StartMove(step);
}

void MapManager::CornerMove(int dirType, int step, int moveType) {
    Board().CornerMove(static_cast<DirType>(dirType), step, static_cast<MoveType>(moveType));
}

void MapManager::EventEffectBackMove(int moveStep) {
    Board().EventEffectBackMove(moveStep);
}

void MapManager::EventEffectBackToStartPoint() {
    Board().EventEffectBackToStartPoint();
}

void MapManager::UsePromp(float radius) {
    Board().UsePromp(radius);
}

const MapPointConfigData* MapManager::GetMapPointTrigger(int id) const {
    return Module<MapModule>().GetMapPointTriggerByID(id);
}

void MapManager::TriggerRightNow(const MapPointConfigData& data) {
    const auto show = [&data] { EventManager::Instance().GetPropEvent(data.DesText.at(0)); };
    // The icon's name chooses the effect; a point with another icon shows nothing and its text is
    // not sent.
    if (data.EventIcon == "PointPower") Board().PlayPraticalAni("act_manhp", show);
    if (data.EventIcon == "PointDiamonds") Board().PlayPraticalAni("act_mandaimond", show);
}

void MapManager::TriggerCombatPoint(const MapPointConfigData& data) {
    Board().PlayPlayerSignAni([&data] { Contest(data, Module<FigureModule>().fight()); });
}

void MapManager::TriggerTrapPoint(const MapPointConfigData& data) {
    Board().PlayPlayerSignAni([&data] { Contest(data, Module<FigureModule>().Watch()); });
}

void MapManager::TriggerTreasurePoint(const MapPointConfigData& data) {
    Board().PlayPlayerOpenBoxAni([&data] { EventManager::Instance().GetPropEvent(Chance().Pick(data.DesText)); });
}

void MapManager::TriggerRandomEvent(const MapPointConfigData& data) {
    Board().PlayPlayerRandomEventSign(
        [&data] { EventManager::Instance().GetRandomEventByKey(Chance().Pick(data.DesText), 0); });
}
