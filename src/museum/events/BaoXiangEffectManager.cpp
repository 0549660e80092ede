/*
 * Swaps in the museum's variants of the gold and diamond rewards, which differ in the wording of
 * their tips, and leaves other codes to RewardRunner.
 */
#include "museum/events/BaoXiangEffectManager.h"

#include "config/ItemTables.h"
#include "museum/events/PlayerEffects.h"

std::unique_ptr<EventEffect> BaoXiangEffectManager::CreateEffect(const ItemConfigData& item, int amount) {
    switch (EffectCode{item.ItemEffect}) {
        case EffectCode::Gold: return std::make_unique<AddGoldEffects>(amount);
        case EffectCode::Diamonds: return std::make_unique<AddDaimondEffects>(amount);
        default: return RewardRunner::CreateEffect(item, amount);
    }
}
