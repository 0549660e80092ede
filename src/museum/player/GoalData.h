#pragma once

#include <cstdint>

#include "framework/widgets/UIItemData.h"

struct AchieveConfigData;

/// Goal lists are sorted by this, so that what can be claimed comes first.
enum class ePlayerAchieveStatus { Null, CanReward, Doing, Done, Max };

/// The goal that is next on one ladder of achievements or daily tasks, and how far the player has come.
struct AchieveData : UIItemData {
    std::int64_t mPlayerCount = 0;
    ePlayerAchieveStatus mStatus = ePlayerAchieveStatus::Null;
    const AchieveConfigData* mAchieveInfo = nullptr;
};
using TaskData = AchieveData;
