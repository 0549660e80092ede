#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

struct Sprite;

enum class Blend { Normal, Additive };

/// A colour as a vertex wants it. Light is added by giving it no alpha, so it needs no batch of its own.
Rgba Premultiplied(Color color, Blend blend = Blend::Normal);

/// Collects a frame's triangles into few batches. Something joins an earlier batch of its texture whenever nothing that
/// was drawn in between overlaps it, so the picture is the same as if all were drawn in order.
class Painter {
public:
    void Begin(Vec2 screenSize, float pixelDensity);
    std::span<const Batch> Batches() const { return {batches.data(), used}; }

    /// Takes the coordinates of what is drawn next to screen points (from the bottom left).
    Affine2 placement;
    float opacity = 1;
    float brightness = 1;
    /// Asks what is drawn next to leave out its colours, if it can.
    bool grey = false;
    /// In screen points.
    std::optional<Rect> clip;

    /// Real pixels to one screen unit, and to one unit of what is drawn next.
    float PixelDensity() const { return density; }
    float PixelsPerUnit() const;

    /// Whether anything of this area of what is drawn next lies within the screen and the clip.
    bool Shows(const Rect& area) const { return placement.Bounds(area).Overlaps(clip.value_or(Rect{Vec2{0}, screen})); }

    /// At its native size, with its pivot at the origin, or where `local` puts it.
    void DrawSprite(const Sprite& sprite, Color color, const Affine2& local = {}, Blend blend = Blend::Normal);
    /// Over all of `target`; a sprite with borders keeps their widths as far as they fit.
    void DrawStretched(const Sprite& sprite, const Rect& target, Color color);

    /// Four corners to each quad, in order around it.
    void DrawQuads(const Texture& texture, std::span<const Vertex> corners);
    void DrawTriangles(const Texture& texture, std::span<const Vertex> corners);

private:
    void Add(const Texture& texture, std::span<const Vertex> corners, std::span<const int> pattern);
    Batch& BatchFor(const Texture& texture, const Rect& bounds, const std::optional<Rect>& neededClip);
    Rect FromTop(const Rect& rect) const {
        return {{rect.min.x, screen.y - rect.max.y}, {rect.max.x, screen.y - rect.min.y}};
    }

    Vec2 screen{0};
    float density = 1;
    /// Batches beyond `used` keep their memory for the next frame.
    std::vector<Batch> batches;
    std::vector<std::vector<Rect>> covered;
    std::size_t used = 0;
    std::vector<Vertex> placed;
};
