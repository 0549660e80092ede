/*
 * Clears an expedition's waiting effects and tally together, and logs each item's ID before
 * RewardRunner picks the effect for it.
 */
#include "museum/events/EventEffectManager.h"

#include "config/ItemTables.h"
#include "engine/core/Log.h"

void EventEffectManager::Release() {
    effectList.clear();
    goodsDictionary.clear();
}

std::unique_ptr<EventEffect> EventEffectManager::CreateEffect(const ItemConfigData& item, int amount) {
    Log::Info(std::to_string(item.ID));
    return RewardRunner::CreateEffect(item, amount);
}
