#pragma once

#include "config/ConfigDatabase.h"

/// The one row of settings. Times are seconds unless a comment says otherwise.
struct GlobalConfigData {
    double InitPlayerGold = 0;     ///< unused
    double InitPlayerDiamond = 0;  ///< unused
    float visitTime = 0;
    float ClickSpeed = 0;        ///< speed factor of visitors while the screen is tapped
    std::vector<int> AdsDCount;  ///< the amounts of the diamond gift, rising
    std::vector<int> AdsDWeight;
    int BaseOffRewardTime = 0;  ///< minutes
    float OffRewardRate = 0;    ///< offline income as a share of online income
    int OffRewardAdsRate = 0;
    int baseEXP = 0;  ///< experience of one visit
    int SingleInAdsRate = 0;
    float DoubleIncomeCD = 0;
    float DoubleIncomeLast = 0;  ///< how long the offer stays
    float DoubleIncomeRate = 0;
    float DoubleIncomeEffLast = 0;  ///< how long the income is doubled
    int LvlUpgradeRate = 0;
    float FreeTurnCD = 0;
    float LuckyTurnCD = 0;
    float ufoSpeed = 0;
    float ufoLastTime = 0;
    float ufoRefreshTime = 0;
    float ufoRate = 0;
    int minUfoMoneyTime = 0;  ///< the flying bonus pays this many seconds of income or more
    int maxUfoMoneyTime = 0;
    double minUfoMoney = 0;
    float guestHireParam1 = 0;   ///< factor of the hiring price
    float guestHireParam2 = 0;   ///< its growth with each hire
    int guestHireParam3 = 0;     ///< unused
    int guestHireParam4 = 0;     ///< unused
    int minGuestCountInBag = 0;  ///< unused
};
using GlobalConfigDatabase =
    ConfigDatabase<15, "Config/GlobalConfig", GlobalConfigData, &GlobalConfigData::InitPlayerGold>;

/// A step of the tutorial.
struct GuideConfigData {
    int ID = 0;
    float TxtPosY = 0;
    std::string strIndex;            ///< string key
    int anyClick2Close = 0;          ///< 1 when a tap anywhere goes on
    std::vector<float> guideObjPos;  ///< x and y of the pointing hand
    int nextGuideID = 0;             ///< a missing step ends the chain
    int needSaveData = 0;            ///< 1 when finishing records this step and `saveIDs`
    std::vector<int> saveIDs;
    int NewType = 0;       ///< how the step is presented
    std::string GameName;  ///< the object that it highlights
    int IsDown = 0;        ///< 1 measures the hand from the bottom, 0 from the middle
    std::string BeiZhu;    ///< a note
};
using GuideConfigDatabase = ConfigDatabase<16, "Config/GuideConfig", GuideConfigData, &GuideConfigData::ID>;

/// A visitor's remark that scrolls across the main screen.
struct BarrageConfigData {
    int ID = 0;
    std::string Content;
    float Speed = 0;  ///< seconds to cross the screen
    int Group = 0;
};
using BarrageConfigDatabase = ConfigDatabase<3, "Config/BarrageConfig", BarrageConfigData, &BarrageConfigData::ID>;

/// A unit for shortening numbers. The rows descend to one of 0.
struct NumShowConfigData {
    int ID = 0;
    double numCount = 0;
    std::string numUnit;
};
using NumShowConfigDatabase = ConfigDatabase<23, "Config/NumShowConfig", NumShowConfigData, &NumShowConfigData::ID>;

/// A piece of music or a sound effect.
struct SoundConfigData {
    std::string name;
    std::string path;
    float volume = 0;
    std::string remark;  ///< a note
};
using SoundConfigDatabase = ConfigDatabase<27, "Config/SoundConfig", SoundConfigData, &SoundConfigData::name>;
