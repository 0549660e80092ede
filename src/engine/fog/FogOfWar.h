#pragma once

#include <optional>
#include <vector>

#include "engine/fog/FogMask.h"
#include "engine/render/Drawable.h"

struct Sprite;

/// A blanket of fog in its object's x-y plane, with clouds drifting over the parts that have not lifted yet.
class FogOfWar final : public Drawable {
public:
    static void Describe(Bindings<FogOfWar>& bind);

    /// Lays fresh fog over an area, given in its object's units.
    void Cover(Rect area);
    /// Lifts it for good around a point of the world.
    void Lift(Vec3 centre, float radius);
    /// From 0 (clear) to 1 at a point of the world.
    float ThicknessAt(Vec3 point) const;

    void Draw(Painter& painter) override;

private:
    struct Cloud {
        const Sprite* sprite;
        Vec2 position;
        Vec2 scale;
        float phase;
    };

    Vec2 ToOwnPlane(Vec3 point) const;
    void ScatterClouds();
    void DrawBlanket(Painter& painter) const;
    void DrawClouds(Painter& painter) const;

    Color dark = Color::Black();
    Color light = Color::Black();
    float softness = 1;
    std::vector<const Sprite*> cloudSprites;

    std::optional<FogMask> mask;
    std::vector<Cloud> clouds;
};
