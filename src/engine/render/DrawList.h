#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 uv;
};

/// The two triangles of a quad whose corners go round it.
inline constexpr int kQuadPattern[] = {0, 1, 2, 0, 2, 3};

/// Triangles that share a texture and a clip rectangle: one draw call.
struct Batch {
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// Everything that one frame shows, back to front. Positions and clips are screen units from the TOP left, as a
/// renderer wants them, and colours have premultiplied alpha.
struct DrawList {
    Vec2 screenSize{0};
    Rgba background;
    std::span<const Batch> batches;
};
