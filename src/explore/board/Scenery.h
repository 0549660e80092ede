#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct BoardPlan;

/// One sprite of a board's landscape, placed in cells.
struct SceneryPiece {
    /// The sprite's name within the theme.
    std::string part;
    Vec2 position{0};
    Vec2 scale{1};
};

/// The landscape of a board and of the land around it, each list from back to front. The same board always looks the
/// same, and arranging it draws nothing from the game's random source.
struct Scenery {
    explicit Scenery(const BoardPlan& plan);

    /// Everything that the camera can come to see.
    Rect area;
    /// Water and trodden earth, under the cells.
    std::vector<SceneryPiece> flat;
    /// Plants, rocks and buildings, over the cells.
    std::vector<SceneryPiece> standing;
};
