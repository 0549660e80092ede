#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sprite.h"

namespace {

constexpr int kQuadPattern[] = {0, 1, 2, 0, 2, 3};
constexpr int kTrianglePattern[] = {0, 1, 2};

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255)); }

Rgba Faded(Rgba color, float opacity, float brightness) {
    const auto fade = [](std::uint8_t channel, float share) { return static_cast<std::uint8_t>(channel * share); };
    const float light = opacity * brightness;
    return {fade(color.r, light), fade(color.g, light), fade(color.b, light), fade(color.a, opacity)};
}

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

/// The four edges of three slices along one axis. Borders that do not fit shrink together.
std::array<float, 4> Slices(float from, float to, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    const float fit = borders > to - from ? (to - from) / borders : 1;
    return {from, from + firstBorder * fit, to - lastBorder * fit, to};
}

}  // namespace

Rgba Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(blend == Blend::Normal ? alpha : 0)};
}

void Painter::Begin(Vec2 screenSize, float pixelDensity) {
    screen = screenSize;
    density = pixelDensity;
    used = 0;
    brightness = 1;
    grey = false;
}

float Painter::PixelsPerUnit() const { return density * std::max(Length(placement.x), Length(placement.y)); }

void Painter::DrawSprite(const Sprite& sprite, Color color, const Affine2& local, Blend blend) {
    const Affine2 outer = placement;
    placement = outer * local;
    DrawPatch(sprite.PatchFor(PixelsPerUnit()), sprite.box, sprite.box, Premultiplied(color, blend));
    placement = outer;
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& target, Color color) {
    if (part.IsEmpty()) return;
    const Vec2 stretch = target.Size() / part.Size();
    DrawPatch(sprite.PatchFor(PixelsPerUnit() * std::min(stretch.x, stretch.y)), part, target, Premultiplied(color));
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& target, Color color) {
    const Border& border = sprite.border;
    if (!border.IsSet()) return DrawPart(sprite, sprite.box, target, color);
    if (target.IsEmpty()) return;
    const auto fromX = Slices(sprite.box.min.x, sprite.box.max.x, border.left, border.right);
    const auto fromY = Slices(sprite.box.min.y, sprite.box.max.y, border.bottom, border.top);
    const auto toX = Slices(target.min.x, target.max.x, border.left, border.right);
    const auto toY = Slices(target.min.y, target.max.y, border.bottom, border.top);
    const SpritePatch& patch = sprite.PatchFor(PixelsPerUnit());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            DrawPatch(patch, {{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}},
                      {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}}, Premultiplied(color));
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& target, Color color) {
    if (sprite.box.IsEmpty()) return;
    const Vec2 step = sprite.Size();
    const Vec2 count = target.Size() / step;
    for (int row = 0; static_cast<float>(row) < count.y; ++row) {
        for (int column = 0; static_cast<float>(column) < count.x; ++column) {
            const Vec2 cell{column, row};
            const Rect tile = Rect{target.min + cell * step, target.min + (cell + 1.0F) * step}.Intersection(target);
            DrawPart(sprite, {sprite.box.min, sprite.box.min + tile.Size()}, tile, color);
        }
    }
}

void Painter::DrawQuads(const Texture& texture, std::span<const Vertex> corners) { Add(texture, corners, kQuadPattern); }
void Painter::DrawTriangles(const Texture& texture, std::span<const Vertex> corners) { Add(texture, corners, kTrianglePattern); }

// The baker trims transparent margins, so only the overlap of `part` with the patch is drawn.
void Painter::DrawPatch(const SpritePatch& patch, const Rect& part, const Rect& target, Rgba color) {
    const Rect shown = part.Intersection(patch.area);
    if (shown.IsEmpty() || target.IsEmpty() || color == Rgba{}) return;
    const auto corner = [&](Vec2 point) {
        const Vec2 share = Vec2{point.x - patch.area.min.x, patch.area.max.y - point.y} / patch.area.Size();
        return Vertex{target.min + (point - part.min) / part.Size() * target.Size(), color,
                      patch.uvTopLeft + (patch.uvBottomRight - patch.uvTopLeft) * share};
    };
    const Vertex corners[] = {corner(shown.min), corner({shown.max.x, shown.min.y}), corner(shown.max),
                              corner({shown.min.x, shown.max.y})};
    DrawQuads(*patch.page, corners);
}

void Painter::Add(const Texture& texture, std::span<const Vertex> corners, std::span<const int> pattern) {
    if (corners.empty() || opacity <= 0) return;
    placed.assign(corners.begin(), corners.end());
    Rect bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (Vertex& vertex : placed) {
        const Vec2 point = placement.Point(vertex.position);
        vertex.position = {point.x, screen.y - point.y};
        if (opacity < 1 || brightness < 1) vertex.color = Faded(vertex.color, opacity, brightness);
        bounds = bounds.Including(vertex.position);
    }
    const Rect window = clip ? FromTop(*clip) : Rect{Vec2{0}, screen};
    if (window.IsEmpty() || !bounds.Overlaps(window)) return;
    const bool cut = clip && !Encloses(window, bounds);
    Batch& batch = cut ? BatchFor(texture, bounds.Intersection(window), window) : BatchFor(texture, bounds, std::nullopt);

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
        const bool clipFits = neededClip ? batch.clip == neededClip : !batch.clip || Encloses(*batch.clip, bounds);
        if (batch.texture == &texture && clipFits) {
            covered[i].push_back(bounds);
            return batch;
        }
        if (std::ranges::any_of(covered[i], [&bounds](const Rect& rect) { return rect.Overlaps(bounds); })) break;
    }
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
