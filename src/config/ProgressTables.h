#pragma once

#include "config/ConfigDatabase.h"

/// The gold reward of a museum level.
struct AccountConfigData {
    int Lvl = 0;
    double ExpMin = 0;
    double ExpMax = 0;
    double RewardCount = 0;
};
using AccountConfigDatabase = ConfigDatabase<1, "Config/AccountConfig", AccountConfigData, &AccountConfigData::Lvl>;

/// The span of one museum level, and what reaching the next one brings.
struct LevelUpConfigData {
    int Key = 0;
    int MinEffect = 0;
    int MaxEffect = 0;
    std::vector<int> ItemType;  ///< gold, then diamonds
    int UnlockType = 0;         ///< 0 nothing, 1 a visitor kind, 2 the next map
    int UnlockCustomer = 0;     ///< Customer id
    int UnlockMap = 0;          ///< MapControl key
};
using LevelUpConfigDatabase = ConfigDatabase<18, "Config/LevelUpConfig", LevelUpConfigData, &LevelUpConfigData::Key>;

/// An achievement or a daily task. The rows of one type form a ladder.
struct AchieveConfigData {
    int ID = 0;
    int Type = 0;  ///< an `eAchieveType` for an achievement, an `eTaskType` for a task
    std::int64_t NeedCount = 0;
    int RewardType = 0;  ///< 1 gold, 2 diamonds
    std::int64_t RewardValue = 0;
    std::string AchieveStrIndex;  ///< string key of a format that takes `NeedCount`
};
using AchieveConfigDatabase = ConfigDatabase<2, "Config/AchieveConfig", AchieveConfigData, &AchieveConfigData::ID>;
using QuestConfigData = AchieveConfigData;
using QuestConfigDatabase = ConfigDatabase<24, "Config/QuestConfig", QuestConfigData, &QuestConfigData::ID>;

/// One day of the sign-in cycle.
struct SingleInConfigData {
    int DayCount = 0;
    int itemType = 0;     ///< 1 gold, 2 diamonds
    float itemValue = 0;  ///< seconds of income, or diamonds
    std::string itemIcon;
};
using SingleInConfigDatabase =
    ConfigDatabase<26, "Config/SingleInConfig", SingleInConfigData, &SingleInConfigData::DayCount>;

/// One field of the lucky wheel.
struct LuckyTurntableConfigData {
    int ID = 0;
    int weight = 0;
    int itemType = 0;     ///< 1 gold, 2 diamonds, 3 an item, 4 nothing
    std::string itemID;   ///< the item's id; the other types ignore it
    float itemValue = 0;  ///< seconds of income, diamonds or pieces
};
using LuckyTurntableConfigDatabase =
    ConfigDatabase<19, "Config/LuckyTurntableConfig", LuckyTurntableConfigData, &LuckyTurntableConfigData::ID>;
