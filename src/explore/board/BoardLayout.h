#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct Sprite;

/// Sits on the root of a board's objects and tells what the board needs of the scene.
class MapSize final : public Component {
public:
    /// The grid's width and height in cells.
    int Xsize() const { return HorilaizeSize; }
    int Ysize() const { return VerticalSize; }

    int HorilaizeSize = 0;
    int VerticalSize = 0;
    /// The grid and the land around it.
    Rect landscape;
    const Sprite* ground = nullptr;
};

/// Builds the cells and the landscape of "boards/<name>.txt" under `parent`. A cell's local position is its
/// coordinates.
MapSize& CreateBoardLayout(const std::string& name, SceneObject& parent);

/// A part of a theme's sheet, such as "tree"; a missing one is an error.
const Sprite& ThemeSprite(std::string_view theme, std::string_view part);
