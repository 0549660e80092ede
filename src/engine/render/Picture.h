#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteMesh.h"

/// A sprite in a scene. It is drawn at its native size around its own pivot or, when its object has a size, stretched
/// or tiled over the object's rectangle.
class Picture final : public Drawable {
public:
    static void Describe(Bindings<Picture>& bind);

    void Draw(Painter& painter) override;

    /// In world units, before its object's scale.
    Vec2 Size() const;

    /// Null shows nothing.
    const Sprite* sprite = nullptr;

private:
    bool tiled = false;
    SpriteMesh mesh;
};
