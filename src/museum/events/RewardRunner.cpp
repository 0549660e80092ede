/*
 * Turns lists of item and amount into effect objects, holds them briefly, and applies them as one
 * batch. CreateEventEffect fills effectList and starts a timer that calls ExcuteEvent; Settle does
 * the same work early when the program pauses or quits. Derived runners override CreateEffect to
 * substitute their own variants.
 */
#include "museum/events/RewardRunner.h"

#include <algorithm>
#include <iterator>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/core/Log.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/time/TimerManager.h"
#include "museum/events/BoardEffects.h"
#include "museum/events/EventManager.h"
#include "museum/events/PlayerEffects.h"

namespace {

constexpr float kRewardDelay = 0.2F;

}  // namespace

void RewardRunner::CreateEventEffect(const std::vector<EffectInfo>& effectInfoList) {
    // Built apart from effectList, so that an error on a later item does not leave half of the
    // list queued.
    std::vector<std::unique_ptr<EventEffect>> batch;
    for (const EffectInfo& reward : effectInfoList) {
        if (reward.EffectID == 0) continue;
        auto effect = CreateEffect(Table<ItemConfigDatabase>().Require(reward.EffectID), reward.EffectValue);
        if (effect) batch.push_back(std::move(effect));
    }
    std::ranges::move(batch, std::back_inserter(effectList));
    // Each call starts its own timer, but the first to fire takes everything that waits. A later
    // one, or one that fires after Settle, finds an empty list and pays nothing.
    TimerManager::Instance().CreateDelayTimer(kRewardDelay, [this] { ExcuteEvent(); });
}

void RewardRunner::ExcuteEvent() {
    // The list is taken out first, so rewards queued by an effect wait for their own run instead
    // of changing the vector being walked.
    const auto batch = std::exchange(effectList, {});
    // Must be set before the effects run, because item tips read it to decide on their spacing.
    EventManager::Instance().BaoXiangCount = static_cast<int>(batch.size());
    // Each effect runs in its own Attempt, so a failing one, such as a board move without a board,
    // does not cost the player the rest.
    for (const auto& effect : batch) Attempt([&effect] { effect->EnterEventEffect(); });
}

void RewardRunner::Settle() {
    // With nothing waiting, the save is skipped as well.
    if (effectList.empty()) return;
    ExcuteEvent();
    GameModuleManager::Instance().SaveGameData();
}

std::unique_ptr<EventEffect> RewardRunner::CreateEffect(const ItemConfigData& item, int amount) {
    switch (EffectCode{item.ItemEffect}) {
        case EffectCode::View: return std::make_unique<AddViewEffect>(amount);
        case EffectCode::Move: return std::make_unique<AIDiceMoveEffect>(amount);
        case EffectCode::Power: return std::make_unique<PowerReduceByNumerEffect>(amount);
        case EffectCode::PowerPercent: return std::make_unique<PowerReduceByPercentEffect>(amount);
        case EffectCode::Gold: return std::make_unique<AddGoldEffect>(amount);
        case EffectCode::Diamonds: return std::make_unique<AddDaimondEffect>(amount);
        case EffectCode::Influence: return std::make_unique<AddExpEffect>(amount);
        case EffectCode::Goods:
        case EffectCode::Exhibit:
        case EffectCode::OtherGoods: return std::make_unique<GetGoods>(amount, item, *this);
    }
    // Reached by codes outside the enumeration; CreateEventEffect leaves such an item out of the
    // batch.
    return nullptr;
}
