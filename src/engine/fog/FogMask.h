#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

/// How thick the fog lies over each spot of an area, and a coarse picture of it that stretches into a soft, billowing
/// edge. Fog that has lifted never returns.
class FogMask {
public:
    struct Look {
        /// The fog is mottled between these two colours.
        Color dark;
        Color light;
        /// Over what distance it thickens outside a cleared circle.
        float softness = 1;
    };

    FogMask(Rect area, Look look);

    /// Clears the whole circle, and thins the fog around it.
    void Lift(Vec2 centre, float radius);

    /// From 0 (clear) to 1; 1 outside the area.
    float ThicknessAt(Vec2 point) const;

    bool IsGone() const { return foggySpots == 0; }
    const Rect& Area() const { return area; }
    const Texture& Picture() const { return picture; }

private:
    struct Spot {
        Rgba color;
        /// How much further than the radius the fog stays away from this spot.
        float billow = 0;
        std::uint8_t thickness = 255;
    };

    Vec2 PointOf(int column, int row) const;
    Vec2 PlaceOf(Vec2 point) const;
    void Thin(int column, int row, std::uint8_t thickness);
    std::size_t IndexOf(int column, int row) const;

    Rect area;
    float softness;
    Texture picture;
    std::vector<Spot> spots;
    std::size_t foggySpots = 0;
};
