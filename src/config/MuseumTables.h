#pragma once

#include "config/ConfigDatabase.h"

/// One level of the ticket price and of the equipment. The number of rows caps both.
struct ExhibitConfigData {
    int expoLv = 0;
    double costPara = 0;      ///< gold that a visit pays at this price level
    float speedPara = 0;      ///< unused
    float movespeedPara = 0;  ///< unused
    int baseEXP = 0;          ///< unused
    int RoomNum = 0;          ///< the hall that this equipment level furnishes
    int npcPara = 0;          ///< the visit spot that it opens there
    std::string expoRes;      ///< the facility, as "<hall>_<number>"
    double costMoney = 0;     ///< price of the next price level; -1 at the top
    float costProgress = 0;   ///< fill of the price bar; -1 hides it
    double speedMoney = 0;    ///< unused
    double roomMoney = 0;     ///< price of the next equipment level; -1 at the top
    float roomProgress = 0;   ///< fill of the equipment bar; -1 hides it
};
using ExhibitConfigDatabase = ConfigDatabase<13, "Config/ExhibitConfig", ExhibitConfigData, &ExhibitConfigData::expoLv>;

/// A stand as it is in a new game.
struct ShowTableConfigData {
    int ID = 0;
    int TreasureID = 0;   ///< 0 when empty
    int DirecTion = 0;    ///< 1 or -1
    int Unlock = 0;       ///< 1 when open from the start
    int UnlockLevel = 0;  ///< the museum level that opens it
};
using ShowTableConfigDatabase =
    ConfigDatabase<25, "Config/ShowTableConfig", ShowTableConfigData, &ShowTableConfigData::ID>;

/// One level of one of the five cultivation lines. The key finds only a line's first level.
struct DecoConfigData {
    int CultivteID = 0;  ///< 1 spawn interval, 2 queue length, 3 extra price, 4 extra experience, 5 offline time
    int CultivteLvl = 0;
    std::string NameIndex;  ///< string key
    std::string DescIndex;  ///< string key of a format that takes the value
    std::string IconName;
    std::string ModelName;   ///< unused
    int CostType = 0;        ///< 1 gold, 2 diamonds
    double UpCostCount = 0;  ///< price of the next level
    int EffectType = 0;      ///< as the line, but 1 is the queue length and 2 the spawn interval
    float EffectValue = 0;
};
using DecoConfigDatabase = ConfigDatabase<9, "Config/DecoConfig", DecoConfigData, &DecoConfigData::CultivteID>;

/// One level of a visitor kind. The next level is the row with the next id.
struct CustomerConfigData {
    int Id = 0;
    int type = 0;
    int level = 0;
    std::string name;
    std::string icon;  ///< the visitor's template and portrait
    int refreshWeight = 0;
    int effectType = 0;     ///< 1 gold, 2 experience
    float effectValue = 0;  ///< a factor: 1 is no bonus
    int Index = 0;          ///< which portrait rig shows the kind
};
using CustomerConfigDatabase = ConfigDatabase<8, "Config/CustomerConfig", CustomerConfigData, &CustomerConfigData::Id>;

/// A decoration that now and then shows a star to tap.
struct EggConfigData {
    int EggNum = 0;
    std::string EggRes;                 ///< the decoration's name
    std::vector<std::string> EggPoint;  ///< unused
    int EggTime = 0;                    ///< time between attempts
    float EggProb = 0;                  ///< an attempt succeeds 50 times this in 100
};
using EggConfigDatabase = ConfigDatabase<11, "Config/EggConfig", EggConfigData, &EggConfigData::EggNum>;
