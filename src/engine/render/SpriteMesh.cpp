/*
 * Cuts a sprite into quads for a rectangle and passes them to the painter, cutting again only when
 * the patch or the placement has changed.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

void SpriteMesh::Draw(Painter& painter, const Sprite& sprite, const SpritePlacement& wanted, Color color) {
    if (color.a <= 0) return;
    const bool keepsItsScale =
        wanted.mode == ImageMode::Tile || (wanted.mode == ImageMode::Auto && sprite.border.IsSet());
    const Vec2 stretch = keepsItsScale ? Vec2{1} : wanted.rect.Size() / sprite.Size();
    // The lesser stretch sets the density: a sprite stretched 4 by 2 asks for twice the painter's
    // pixels per unit.
    const SpritePatch& fitting = sprite.PatchFor(painter.PixelsPerUnit() * std::min(stretch.x, stretch.y));
    if (patch != &fitting || placement != wanted) {
        patch = &fitting;
        placement = wanted;
        quads = CutSprite(sprite, fitting, wanted);
    }
    const Rgba tint = Premultiplied(color);
    for (const SpriteQuad& quad : quads) painter.DrawQuads(*fitting.page, quad.Corners(tint));
}
