#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

/// One four-cornered piece of what a drawable shows, around its pivot and y up.
struct Quad {
    Rect bounds;
    Rgba color;
};

/// What the drawable shows now, back to front.
inline std::vector<Quad> QuadsOf(Drawable& drawable) {
    constexpr float kHalfScreen = 1024;
    Painter painter;
    painter.Begin(Vec2{2 * kHalfScreen}, 1);
    painter.placement.origin = Vec2{kHalfScreen};
    drawable.Draw(painter);

    std::vector<Quad> quads;
    for (const Batch& batch : painter.Batches()) {
        for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
            const Vertex& corner = batch.vertices[i];
            const Vec2 point{corner.position.x - kHalfScreen, kHalfScreen - corner.position.y};
            if (i % 4 == 0) quads.push_back({{point, point}, corner.color});
            quads.back().bounds = quads.back().bounds.Including(point);
        }
    }
    return quads;
}
