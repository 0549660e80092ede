#pragma once

#include "config/ConfigDatabase.h"

/// An exhibit: how it looks, where it is found and how it grows.
struct TreasureUpGradeConfigData {
    int ID = 0;
    std::string TreasureName;
    int ShowTableId = 0;  ///< the stand that the exhibit's record starts with
    int DirecTion = 0;    ///< 1 or -1
    std::string TreasureText;
    std::string TreasurePicture;  ///< the sprite is "Exhibit_" and this
    int Rare = 0;
    int Influence = 0;       ///< Formula key
    int Coin = 0;            ///< Formula key
    int InfluenceBreak = 0;  ///< Formula key, used at a break level
    int CoinBreak = 0;       ///< Formula key, used at a break level
    int Max = 0;
    std::vector<int> Break;          ///< the levels that take materials to reach
    int CoinFormula = 0;             ///< Formula key of the next level's price
    std::vector<int> BreakItem;      ///< a BreakItem key for each break level
    int ProduceKey = 0;              ///< MapControl key
    std::vector<int> TreasureStory;  ///< unused
};
using TreasureUpGradeConfigDatabase =
    ConfigDatabase<29, "Config/TreasureUpGradeConfig", TreasureUpGradeConfigData, &TreasureUpGradeConfigData::ID>;

/// An exhibit as it is in a new game. The rows pair with those of TreasureUpGrade by position.
struct TreasureConfigData {
    int ID = 0;
    std::string TreasureName;      ///< unused
    int LevelNow = 0;              ///< unused
    int TreasureState = 0;         ///< 1 when on display
    int IsHave = 0;                ///< 1 when owned
    std::vector<int> UnlockAwrad;  ///< item id and amount given for a second copy
};
using TreasureConfigDatabase = ConfigDatabase<28, "Config/TreasureConfig", TreasureConfigData, &TreasureConfigData::ID>;

/// A value that grows with an exhibit's level: `ValueA` times a power of `ValueB`.
struct FormulaConfigData {
    int Formula = 0;
    float ValueP = 0;  ///< unused
    float ValueA = 0;
    float ValueB = 0;
    float ValueC = 0;       ///< unused
    float FormulaType = 0;  ///< unused
    std::string beizhu1;    ///< a note
    std::string beizhu2;    ///< a note
};
using FormulaConfigDatabase =
    ConfigDatabase<14, "Config/FormulaConfig", FormulaConfigData, &FormulaConfigData::Formula>;

/// The materials that one break level of an exhibit takes. Item 0 is none.
struct BreakItemConfigData {
    int ID = 0;
    int Item1 = 0;
    int ItemNum1 = 0;
    int Item2 = 0;
    int ItemNum2 = 0;
    int Item3 = 0;
    int ItemNum3 = 0;
};
using BreakItemConfigDatabase =
    ConfigDatabase<5, "Config/BreakItemConfig", BreakItemConfigData, &BreakItemConfigData::ID>;
