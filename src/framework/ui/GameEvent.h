#pragma once

#include <map>

#include "framework/Args.h"
#include "framework/Callback.h"

/// What models and panels tell the open panels. The arguments are noted where there are any.
enum class GameEvent {
    SCENE_LOAD_PROGRESS,  ///< float from 0 to 1
    SCENE_LOAD_COMPLETE,
    UPDATE_FISH,
    UPDATE_STAR,
    UPDATE_WISHPOOL_RESETTIME,
    UPDATE_WISHPOOL_INTERVALTTIME,
    OPEN_TASKTIP,
    CLOSE_TASKTIP,
    SET_MENU_SCROLL,
    CAMERA_FOCUS,
    CAMERA_PROSPECT,
    START_AIMTASK,
    REFRESH_AIMTASK,
    FINISH_AIMTASK,
    UPDATE_MONEY_BAR,
    REFRESH_DOUBLE_CD,
    REFRESH_MAIN_REDPOINT,  ///< none, or a bool for the cultivation dot
    REFRESH_GUIDE,
    UPDATE_MAIN_HIRE,
    UPDATE_MAIN_DOUBLEINCOME,
    UPDATE_MAIN_PRICE_EQUIP,
    UPDATE_DECO_BUTTON_STATE,
    UPDATE_HIRE_GUEST_BUTTON_STATE,
    ENTER_GUIDE,
    FINISH_GUIDE,
    CLEAR_GARBAGE,
    PICKUP_FISH,
    TOGGLE_KITCHEN,
    AUTO_FINISH,
    SHOW_MASK,
    SHOW_MAINUI,
    UPDATE_FOOD,
    UPDATE_FACILITIES,
    FINISH_WEAKGUIDE,
    SHOW_DIRECTION_BUTTON,  ///< the directions, their move types, int steps left
    SHOW_MOVE_STEP,         ///< int steps left, -1 at the end cell
    UPDATE_POWER,
    SET_DICE_STATE,  ///< bool: the die is disabled
};

using EventTable = std::map<GameEvent, Callback<const Args&>>;
