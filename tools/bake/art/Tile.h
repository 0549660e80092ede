#pragma once

#include <filesystem>

#include "bake/art/Picture.h"
#include "bake/art/Sheet.h"

class Cache;

/// A sprite rendered at one density and trimmed, ready to go onto a page. Its pixels stay in the cache until a page
/// that shows them has to be made.
class Tile {
public:
    /// The edge pixels are repeated this far all round, so that filtering never reaches a neighbour on the page.
    static constexpr int kPadding = 1;

    Tile(const SpriteSource& sprite, float density, const Cache& cache);

    /// The size of the sprite's whole box in pixels, and the part of that which the tile holds.
    int BoxWidth() const { return boxWidth; }
    int BoxHeight() const { return boxHeight; }
    const PixelArea& Kept() const { return kept; }

    /// Equal for equal pixels.
    std::string Identity() const { return file.filename().string(); }
    Picture PaddedPicture() const;

private:
    int boxWidth;
    int boxHeight;
    PixelArea kept;
    std::filesystem::path file;
};
