#pragma once

#include "engine/render/SpriteMesh.h"
#include "engine/ui/Widget.h"

/// A sprite laid over its object's rectangle, whole or filled up to a share. A side that the object lacks is taken
/// from its first sprite.
class Image final : public Widget {
public:
    static void Describe(Bindings<Image>& bind);

    void Draw(Painter& painter) override;

    const Sprite* GetSprite() const { return sprite; }
    /// Null shows nothing.
    void SetSprite(const Sprite* value);

    /// Gives its object the size of the sprite, if there is one.
    void SetNativeSize();

    float Fill() const { return fill; }
    /// Clamped to 0..1.
    void SetFill(float share);

    ImageMode mode = ImageMode::Auto;
    FillFrom fillFrom = FillFrom::Left;

private:
    friend class Control;

    void TakeMissingSides();

    const Sprite* sprite = nullptr;
    /// What its control shows in the sprite's place for now, and how far from it.
    const Sprite* standIn = nullptr;
    Vec2 standInShift{0};
    float fill = 1;
    SpriteMesh mesh;
};
