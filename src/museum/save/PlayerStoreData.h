#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/save/SaveMap.h"
#include "museum/save/GoalTypes.h"
#include "museum/save/SceneData.h"

/// The root of the player's file. A time that is not set holds the minimum date-time.
struct PlayerStoreData {
    static constexpr std::string_view kFileName = "PlayerData.data";
    static constexpr size_t kDiamondSlot = 2;
    static constexpr size_t kGuestBagSize = 12;

    // The counters of `PlayDic`. A missing one is entered with its default when it is first read.
    double AccountExp();
    void SetAccountExp(double exp);
    int mLevel();
    void SetmLevel(int level);
    int mapLevel();
    void SetmapLevel(int level);

    SceneData& GetSceneDataByIndex(int index);

    SaveMap<std::string, double> PlayDic;
    std::optional<std::string> userLanguage;
    std::vector<double> ownItem = std::vector<double>(kDiamondSlot + 1);
    DateTime offlineTime;        ///< when the game last ran
    DateTime loadingTime;        ///< the day of the last daily reset
    DateTime doubleIncomeTime;   ///< when double income ends
    DateTime freeLuckyTurnTime;  ///< when the next free turn of the wheel is due
    DateTime luckyTurnCDTime;    ///< when the wheel's cool-down ends
    DateTime lastSingleInTime;
    int singleInCount = 0;  ///< sign-in days taken in this cycle
    SaveMap<eAchieveType, int64_t> dicAchieve;
    SaveMap<eTaskType, int64_t> dicTask;
    SaveMap<int, eAchieveType> dicAchieveReward;  ///< claimed rows
    SaveMap<int, eTaskType> dicTaskReward;        ///< rows claimed today
    SaveMap<int, int> dicGuideData;               ///< tutorial steps done
    std::vector<int> guestBag = std::vector<int>(kGuestBagSize);
    SaveMap<int, int> dicGuest;  ///< owned Customer rows
    int hireGuestCount = 0;
    float bgmVolume = 1;
    float audioVolume = 1;
    bool isUnlockClickEffect = false;
    std::vector<SceneData> SceneDataList;
    std::vector<CustomerData> CustomerDataList;

    SAVE_RECORD(PlayerStoreData, PlayDic, userLanguage, ownItem, offlineTime, loadingTime, doubleIncomeTime,
                freeLuckyTurnTime, luckyTurnCDTime, lastSingleInTime, singleInCount, dicAchieve, dicTask,
                dicAchieveReward, dicTaskReward, dicGuideData, guestBag, dicGuest, hireGuestCount, bgmVolume,
                audioVolume, isUnlockClickEffect, SceneDataList, CustomerDataList);
};
