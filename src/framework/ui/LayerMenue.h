#pragma once

/// The panel layers. Each shows one panel at a time; the order in which they are drawn is in the panels' layouts.
enum class LayerMenue {
    UI,
    PUBLIC,
    TIPMSG,
    LOADING,
    SCREEN_BAR,
    GUIDE,
    MONEY_BAR,
    TOP_UI,
    UI_TIP,
    EVENT,
    Museum,
    Ceshi,
    Knapsack,
    Treasure,
    TreasureUpGrade
};
