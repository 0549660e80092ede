#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SpriteQuads.h"

class Painter;

/// Draws a sprite over a rectangle, and keeps its quads for as long as neither changes.
class SpriteMesh {
public:
    void Draw(Painter& painter, const Sprite& sprite, const SpritePlacement& wanted, Color color);

private:
    std::vector<SpriteQuad> quads;
    const SpritePatch* patch = nullptr;
    SpritePlacement placement;
};
