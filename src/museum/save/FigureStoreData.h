#pragma once

#include "framework/save/SaveMap.h"
#include "framework/save/SaveRecord.h"

/// The root of the characters' file. Both maps lead from a character's id to its star.
struct FigureStoreData {
    static constexpr std::string_view kFileName = "FigureData.data";

    SaveMap<int, int> characterDic;
    SaveMap<int, int> listDic;  ///< the expedition team in slot order; the id 0 is an empty slot

    SAVE_RECORD(FigureStoreData, characterDic, listDic);
};
