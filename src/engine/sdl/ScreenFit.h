#pragma once

#include "engine/core/Math.h"

/// How the game's screen lies in a window: as large as fits, centred, and as tall as the window's shape allows.
struct ScreenFit {
    /// In screen units.
    Vec2 screenSize{0};
    /// The window's units to one screen unit.
    float scale = 1;
    /// The screen's top left corner in the window.
    Vec2 corner{0};

    static ScreenFit In(Vec2 windowSize);

    /// Screen units from the top left, for a point in the window.
    Vec2 ToScreen(Vec2 windowPoint) const { return (windowPoint - corner) / scale; }
};
