/*
 * Turns shapes into screen-space triangles and packs them into batches. Sprites, quads and
 * triangles all end in Add, which places the corners, drops what misses the window and appends the
 * rest to the batch that BatchFor picks. Begin must come first in a frame: it sets the screen size
 * that the flip to a top-left origin needs, and frees the old batches for reuse. It leaves
 * placement, opacity and clip as they were, so the caller sets those before drawing.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

namespace {

constexpr int kTrianglePattern[] = {0, 1, 2};

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255));
}

// Alpha follows the opacity alone, so less brightness darkens a shape without letting more of the
// background through. With both at 0.5, a red of 200 becomes 50 and an alpha of 200 becomes 100.
Rgba Faded(Rgba color, float opacity, float brightness) {
    const auto fade = [](std::uint8_t channel, float share) { return static_cast<std::uint8_t>(channel * share); };
    const float light = opacity * brightness;
    return {fade(color.r, light), fade(color.g, light), fade(color.b, light), fade(color.a, opacity)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace

// Pure red at half alpha gives 128, 0, 0, 128, or 128, 0, 0, 0 when additive.
Rgba Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == Blend::Normal ? alpha : 0)};
}

void Painter::Begin(Vec2 screenSize, float pixelDensity) {
    screen = screenSize;
    density = pixelDensity;
    used = 0;
    brightness = 1;
    grey = false;
}

// The longer axis counts, so an uneven scale still picks a patch that is sharp enough in its
// larger direction.
float Painter::PixelsPerUnit() const {
    return density * std::max(Length(placement.x), Length(placement.y));
}

void Painter::DrawSprite(const Sprite& sprite, Color color, const Affine2& local, Blend blend) {
    const Rgba tint = Premultiplied(color, blend);
    if (tint == Rgba{}) return;
    const Affine2 outer = placement;
    // Must come before the patch is chosen, since PixelsPerUnit reads the placement and `local`
    // may scale it.
    placement = outer * local;
    const SpritePatch& patch = sprite.PatchFor(PixelsPerUnit());
    DrawQuads(*patch.page, SpriteQuad{patch.area, patch.uvTopLeft, patch.uvBottomRight}.Corners(tint));
    placement = outer;
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& target, Color color) {
    SpriteMesh().Draw(*this, sprite, {target}, color);
}

void Painter::DrawQuads(const Texture& texture, std::span<const Vertex> corners) {
    Add(texture, corners, kQuadPattern);
}
void Painter::DrawTriangles(const Texture& texture, std::span<const Vertex> corners) {
    Add(texture, corners, kTrianglePattern);
}

void Painter::Add(const Texture& texture, std::span<const Vertex> corners, std::span<const int> pattern) {
    if (corners.empty() || opacity <= 0) return;
    placed.assign(corners.begin(), corners.end());
    Rect bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (Vertex& vertex : placed) {
        const Vec2 point = placement.Point(vertex.position);
        // Flips y: on a screen 600 high, a point at 100 lands at 500.
        vertex.position = {point.x, screen.y - point.y};
        if (opacity < 1 || brightness < 1) vertex.color = Faded(vertex.color, opacity, brightness);
        bounds = bounds.Including(vertex.position);
    }
    const Rect window = clip ? FromTop(*clip) : Rect{Vec2{0}, screen};
    if (window.IsEmpty() || !bounds.Overlaps(window)) return;
    // A shape wholly inside the clip asks for none, so it can share a batch with unclipped ones.
    const bool cut = clip && !Encloses(window, bounds);
    Batch& batch =
        cut ? BatchFor(texture, bounds.Intersection(window), window) : BatchFor(texture, bounds, std::nullopt);

    // The last index is the highest in both patterns, which gives 4 for a quad and 3 for a
    // triangle.
    const int cornersPerShape = pattern.back() + 1;
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), placed.begin(), placed.end());
    for (int shape = first; shape + cornersPerShape <= std::ssize(batch.vertices); shape += cornersPerShape) {
        for (const int index : pattern) batch.indices.push_back(shape + index);
    }
}

Batch& Painter::BatchFor(const Texture& texture, const Rect& bounds, const std::optional<Rect>& neededClip) {
    for (std::size_t i = used; i-- > 0;) {
        Batch& batch = batches[i];
        // A shape that must be cut needs exactly its own clip; one that need not be may also join
        // a batch whose clip encloses it.
        const bool clipFits = neededClip ? batch.clip == neededClip : !batch.clip || Encloses(*batch.clip, bounds);
        if (batch.texture == &texture && clipFits) {
            covered[i].push_back(bounds);
            return batch;
        }
        // Joining anything older than this batch would put the shape beneath something that it
        // should cover.
        if (std::ranges::any_of(covered[i], [&bounds](const Rect& rect) { return rect.Overlaps(bounds); })) break;
    }
    // Both vectors grow together, because `covered[i]` lists the areas drawn in `batches[i]`.
    if (used == batches.size()) {
        batches.emplace_back();
        covered.emplace_back();
    }
    covered[used].assign(1, bounds);
    Batch& batch = batches[used++];
    batch.texture = &texture;
    batch.clip = neededClip;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}
