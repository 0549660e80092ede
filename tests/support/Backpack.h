#pragma once

#include "museum/treasure/TreasureManager.h"

/// How many of an item the backpack holds.
inline int Held(int item) {
    return TreasureManager::Instance().GetKnapsackPropNymber(item);
}

/// Makes the backpack hold exactly so many.
inline void Stock(int item, int count) {
    TreasureManager::Instance().AddKnapsackProp(item, count - Held(item), true);
}
