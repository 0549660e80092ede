#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Bindings.h"

void Image::Describe(Bindings<Image>& bind) {
    bind.Base<Widget>();
    bind.Property("sprite", &Image::SetSprite);
    bind.Choice("mode", &Image::mode, {"auto", "stretch", "fit", "tile"});
    bind.Property("fill", &Image::SetFill);
    bind.Choice("fillFrom", &Image::fillFrom, {"left", "right", "bottom", "top"});
}

void Image::SetSprite(const Sprite* value) {
    sprite = value;
    if (sprite) TakeMissingSides();
}

void Image::SetNativeSize() {
    if (sprite) Object().SetSize(sprite->Size() / UnitScale());
}

void Image::SetFill(float share) {
    // The comparison is written so that a NaN also ends up as 0.
    fill = share > 0 ? std::min(share, 1.0F) : 0;
}

// With one side given, a picture keeps its proportions and a nine-slice its native thickness.
void Image::TakeMissingSides() {
    const Vec2 native = sprite->Size() / UnitScale();
    const Vec2 span = Object().Anchors().Size();
    const Vec2 given = Object().ExtraSize();
    Vec2 size = given;
    for (const int axis : {0, 1}) {
        if (span[axis] != 0 || given[axis] != 0) continue;
        const int other = 1 - axis;
        const bool inProportion = !sprite->border.IsSet() && span[other] == 0 && given[other] > 0;
        // A native 200 by 100 sprite on an object 100 wide gets the height 100 * (100 / 200) = 50;
        // with a border it would keep 100.
        size[axis] = native[axis] * (inProportion ? given[other] / native[other] : 1);
    }
    Object().SetExtraSize(size);
}

void Image::Draw(Painter& painter) {
    const Sprite* shown = standIn ? standIn : sprite;
    if (!shown) return;
    // Without a grey twin the sprite is drawn as it is.
    if ((grey || painter.grey) && shown->grey) shown = shown->grey;
    painter.placement.origin += standInShift;
    mesh.Draw(painter, *shown, {Box(), mode, fillFrom, fill}, color);
}
