#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/save/SaveRecord.h"

/// One stand.
struct ShowTableData {
    int ID = 0;
    int Driection = 0;
    int TreasureID = 0;   ///< the exhibit on it, or 0
    int Unlock = 0;       ///< 1 when open
    int UnlockLevel = 0;  ///< the museum level that opens it

    SAVE_RECORD(ShowTableData, ID, Driection, TreasureID, Unlock, UnlockLevel);
};

/// One exhibit, owned or not.
struct TreasureData {
    int ID = 0;
    std::optional<std::string> TreasureName;
    int DriecTion = 0;
    int LevelNow = 0;
    int InfulenceNow = 0;
    int CoinsNow = 0;
    int TreasureState = 0;  ///< 1 when on display
    int ShowTableID = 0;    ///< the stand it belongs to, or 0 for any
    int IsHave = 0;         ///< 1 when owned

    SAVE_RECORD(TreasureData, ID, TreasureName, DriecTion, LevelNow, InfulenceNow, CoinsNow, TreasureState, ShowTableID,
                IsHave);
};

/// The root of the stands' and exhibits' file. Its odd spellings, like the members', are those of existing saves.
struct BuildingsStoreData {
    static constexpr std::string_view kFileName = "TeasureData.data";

    std::vector<ShowTableData> showTableDataList;
    std::vector<TreasureData> treasureDataList;

    SAVE_RECORD(BuildingsStoreData, showTableDataList, treasureDataList);
};
