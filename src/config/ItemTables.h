#pragma once

#include "config/ConfigDatabase.h"

/// Anything that an outcome, a box or the backpack can hold.
struct ItemConfigData {
    int ID = 0;
    std::string ItemName;
    int Icon = 0;      ///< the sprite is "Item_" and this
    int ItemType = 0;  ///< 1 explorer material, 2 exhibit material, 3 unlisted, 4 box, 5 board tool, 6 exhibit
    int ItemEffect =
        0;  ///< 0 view, 1 move, 2 power, 3 power in percent, 5 gold, 6 diamonds, 7 experience; 4, 8, 9 the item
    int ItemValue = 0;  ///< the exhibit that an exhibit item unlocks
    int Rare = 0;
    int Way = 0;      ///< MapControl key of the map that yields it, if above 0
    int ItemMax = 0;  ///< unused
    std::string Describe;
};
using ItemConfigDatabase = ConfigDatabase<17, "Config/ItemConfig", ItemConfigData, &ItemConfigData::ID>;

/// What a box holds. The key is the box's item id.
struct BoxConfigData {
    int ID = 0;
    std::string Des;
    std::vector<int> BoxItem;  ///< pairs of item id and amount
};
using BoxConfigDatabase = ConfigDatabase<4, "Config/BoxConfig", BoxConfigData, &BoxConfigData::ID>;

/// A random event in the museum or on a board, with its two answers.
struct EventConfigData {
    int Key = 0;
    std::string EventTitle;
    std::string EventDes;
    std::string Text1;
    int Effect1 = 0;  ///< Effect key
    std::string Text2;
    int Effect2 = 0;  ///< Effect key
};
using EventConfigDatabase = ConfigDatabase<12, "Config/EventConfig", EventConfigData, &EventConfigData::Key>;

/// The outcome of an answer, a fight, a trap or a find.
struct EffectConfigData {
    int Key = 0;
    std::string EffectTitle;
    std::string EffectDes;
    std::string Answer;
    int Effect1 = 0;          ///< unused
    std::vector<int> Value1;  ///< pairs of item id and signed amount
    int Punishment = 0;       ///< 1 when the player may refuse it
};
using EffectConfigDatabase = ConfigDatabase<10, "Config/EffectConfig", EffectConfigData, &EffectConfigData::Key>;
