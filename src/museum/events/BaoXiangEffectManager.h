#pragma once

#include "engine/scene/Singleton.h"
#include "museum/events/RewardRunner.h"

/// Applies the outcomes of the museum's events and the contents of boxes.
class BaoXiangEffectManager final : public RewardRunner, public Singleton<BaoXiangEffectManager> {
private:
    std::unique_ptr<EventEffect> CreateEffect(const ItemConfigData& item, int amount) override;
};
