#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"

struct Sprite;
struct SpritePatch;

/// How a sprite covers a rectangle.
enum class ImageMode {
    /// Nine-slice when the sprite has borders, else stretched.
    Auto,
    Stretch,
    /// As large as fits without distortion, centred.
    Fit,
    /// Repeated at its native size from the bottom left.
    Tile,
};

/// The edge from which a partly filled image grows.
enum class FillFrom { Left, Right, Bottom, Top };

/// An upright piece of an atlas page, and where it goes.
struct SpriteQuad {
    Rect area;
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};

    /// Anticlockwise from the bottom left, moved by `shift`.
    std::array<Vertex, 4> Corners(Rgba color, Vec2 shift = Vec2{0}) const;
};

/// A sprite's place and manner in a rectangle.
struct SpritePlacement {
    Rect rect;
    ImageMode mode = ImageMode::Auto;
    FillFrom fillFrom = FillFrom::Left;
    float fill = 1;

    bool operator==(const SpritePlacement&) const = default;
};

/// Cuts a sprite into the quads that show it. A partly filled nine-slice keeps both of its ends; any other is cut off.
std::vector<SpriteQuad> CutSprite(const Sprite& sprite, const SpritePatch& patch, const SpritePlacement& placement);
