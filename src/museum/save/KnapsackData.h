#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/save/SaveRecord.h"

/// How many of one item the backpack holds.
struct PropData {
    int ID = 0;
    std::optional<std::string> ItemName;
    int Number = 0;
    int PropType = 0;  ///< the Item row's `ItemType`
    int IsHave = 0;    ///< 1 once the item was ever added

    SAVE_RECORD(PropData, ID, ItemName, Number, PropType, IsHave);
};

/// The root of the backpack's file.
struct KnapsackData {
    static constexpr std::string_view kFileName = "KnapsackData.data";

    std::vector<PropData> PropDataList;

    SAVE_RECORD(KnapsackData, PropDataList);
};
