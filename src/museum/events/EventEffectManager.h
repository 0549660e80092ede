#pragma once

#include "engine/scene/Singleton.h"
#include "museum/events/RewardRunner.h"

/// Applies the outcomes of an expedition. Its tally is what the result panels list.
class EventEffectManager final : public RewardRunner, public Singleton<EventEffectManager> {
public:
    /// Forgets the waiting effects and the tally, when the board is left.
    void Release();

private:
    std::unique_ptr<EventEffect> CreateEffect(const ItemConfigData& item, int amount) override;
};
