#pragma once

#include "framework/save/SaveRecord.h"

/// What an achievement counts: the `Type` of the Achieve rows.
enum class eAchieveType {
    Null,
    LuckyTurn_N,
    Video_N,
    Level_N,
    Customer_N,
    Expedition_N,
    Treasure_N,
    RandomEvent_N,
    RandomExplore_N,
    Max
};
SAVE_ENUM(eAchieveType);

/// What a daily task counts: the `Type` of the Quest rows.
enum class eTaskType { Null, LuckyTurn_N, Video_N, Customer_N, Expedition_N, RandomEvent_N, Sigin_N, Every_N, Max };
SAVE_ENUM(eTaskType);
