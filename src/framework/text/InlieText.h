#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

struct Sprite;

/// The sprites that a text may show in its lines.
struct InlineSpriteAsset {
    std::vector<const Sprite*> listSpriteAssetInfor;
};

/// One sprite tag that was found in a text.
struct SpriteTagInfor {
    std::string name;
    /// Where the tag began, in bytes.
    int index = 0;
    Vec2 size{0};
};

/// Shows small sprites inside the `Text` on its object. A tag is written `<quad name=icon_coin size=24 width=1/>`, with
/// a no-break space before "width"; each takes the room of one character, and a `SpriteGraphic` below draws it.
class InlieText final : public Component {
public:
    void SetText(const std::string& text);
    const std::vector<SpriteTagInfor>& Tags() const { return listTagInfor; }

private:
    std::vector<SpriteTagInfor> listTagInfor;
};

/// Draws the sprites of the `InlieText` on its parent, with which it shares its pivot.
class SpriteGraphic final : public Drawable {
public:
    static void Describe(Bindings<SpriteGraphic>& bind);
    void Draw(Painter& painter) override;

    InlineSpriteAsset m_spriteAsset;
};
