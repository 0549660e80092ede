/*
 * Shows a sprite for a scene object: straight through the painter when the object's rectangle is
 * empty, else through the mesh, which keeps its quads from one frame to the next.
 */
#include "engine/render/Picture.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Bindings.h"

void Picture::Describe(Bindings<Picture>& bind) {
    bind.Base<Drawable>();
    bind.Field("sprite", &Picture::sprite);
    bind.Field("tiled", &Picture::tiled);
}

void Picture::Draw(Painter& painter) {
    if (!sprite) return;
    const Rect rect = Object().LocalRect();
    // Drawing uses screen units, so a width of 1.5 world units becomes 150.
    const Rect target{rect.min * kUnitsPerWorldUnit, rect.max * kUnitsPerWorldUnit};
    if (target.IsEmpty()) {
        painter.DrawSprite(*sprite, color);
    } else {
        mesh.Draw(painter, *sprite, {target, tiled ? ImageMode::Tile : ImageMode::Auto}, color);
    }
}

Vec2 Picture::Size() const {
    if (!Object().LocalRect().IsEmpty()) return Object().Size();
    return sprite ? sprite->Size() / kUnitsPerWorldUnit : Vec2{0};
}
