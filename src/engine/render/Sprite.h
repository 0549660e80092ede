#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct Texture;

/// One baked size of a sprite: a patch of an atlas page.
struct SpritePatch {
    const Texture* page = nullptr;
    /// Page pixels to one screen unit.
    float density = 2;
    /// The part of the sprite's box that is not transparent, in the box's coordinates.
    Rect area;
    /// Where the top left and the bottom right corner of `area` lie on the page.
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
};

/// The widths of the edges that keep their size when a sprite is stretched.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsSet() const { return left + top + right + bottom > 0; }
};

/// A named piece of art.
struct Sprite {
    std::string name;
    /// The art folder that it came from, such as "AtlasUI".
    std::string atlas;
    /// Its rectangle in screen units around its pivot, y up.
    Rect box;
    Border border;
    /// By rising density; never empty.
    std::vector<SpritePatch> patches;
    /// The same sprite without colour, when its sheet asks for one.
    const Sprite* grey = nullptr;

    Vec2 Size() const { return box.Size(); }

    /// The smallest patch that is still sharp at this many real pixels to the unit.
    const SpritePatch& PatchFor(float pixelsPerUnit) const {
        constexpr float kUnnoticedStretch = 1.15F;
        for (const SpritePatch& patch : patches) {
            if (patch.density * kUnnoticedStretch >= pixelsPerUnit) return patch;
        }
        return patches.back();
    }
};
