/*
 * Picks the picture for a board cell and turns a pawn's landing on it into an event. The look
 * comes from `kLooks` by way of the cell's `resType`, the event from the point that `MapBehaviour`
 * laid on the cell. `TriggerBox` chooses by the point's type; `MapManager` then has the show
 * played and settles the outcome.
 */
#include "explore/board/GridItem.h"

#include "config/ExpeditionTables.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"
#include "explore/board/BoardLayout.h"
#include "explore/board/MapManager.h"

namespace {

/// In the order of `GridResType`.
constexpr std::array kLooks{"start",    "final",    "dead_1",   "dead_2",   "dead_3", "dead_4", "ground_1", "ground_2",
                            "ground_3", "ground_4", "ground_5", "ground_6", "door_1", "door_2", "door_3"};

}  // namespace

void GridItem::GenerateGridItemRes(std::string_view theme) {
    if (data.resType == GridResType::NONE) return;
    // The enum value is the index: 0 gives "start", 12 gives "door_1". `at` throws for a value
    // beyond the table's 15 names.
    Object().Get<Picture>().sprite = &ThemeSprite(theme, kLooks.at(static_cast<std::size_t>(data.resType)));
}

void GridItem::TriggerBox() const {
    if (!mapPointData) return;
    MapManager& manager = MapManager::Instance();
    // A number outside the enum matches no case, so the cell does nothing.
    switch (static_cast<GridTriggerType>(mapPointData->EventType)) {
        case GridTriggerType::RIGHT_NOW_POINT:
            Log::Info("------------trigger---right--now---------");
            return manager.TriggerRightNow(*mapPointData);
        case GridTriggerType::COMBAT_POINT:
            Log::Info("------------trigger---combat---------");
            return manager.TriggerCombatPoint(*mapPointData);
        case GridTriggerType::TRAP_POINT:
            Log::Info("------------trigger---trap---------");
            return manager.TriggerTrapPoint(*mapPointData);
        case GridTriggerType::TREASURE_POINT:
            Log::Info("------------trigger---treasure---------");
            return manager.TriggerTreasurePoint(*mapPointData);
        case GridTriggerType::RANDOM_EVENT:
            Log::Info("------------trigger---randomevent---------");
            return manager.TriggerRandomEvent(*mapPointData);
        case GridTriggerType::NONE: return;
    }
}
