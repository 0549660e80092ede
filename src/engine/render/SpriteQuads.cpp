/*
 * Cuts a sprite into textured quads by handling the two axes apart. For each axis StripsAlong
 * pairs stretches of the sprite's box with stretches of the rectangle, and Trimmed reduces each
 * pair to what is both inked and shown. CutSprite then crosses rows with columns, one quad for
 * each pair that has something left. Positions count upwards and texture coordinates downwards, so
 * the two meet turned over in uvOf and Corners.
 */
#include "engine/render/SpriteQuads.h"

#include <algorithm>
#include <optional>

#include "engine/render/Sprite.h"

namespace {

struct Range {
    float from;
    float to;

    float Length() const { return to - from; }
    float At(float t) const { return Lerp(from, to, t); }
    // The inverse of At: between 10 and 30, the value 15 gives 0.25. The length must not be zero,
    // which Trimmed checks first.
    float FractionOf(float value) const { return (value - from) / Length(); }
};

/// Along one axis, a stretch of the sprite's box and the stretch of the rectangle that it covers.
struct Strip {
    Range source;
    Range target;
};

Range Along(const Rect& rect, int axis) {
    return {rect.min[axis], rect.max[axis]};
}

int AxisOf(FillFrom edge) {
    return edge == FillFrom::Left || edge == FillFrom::Right ? 0 : 1;
}

/// The part of the rectangle within `length` of one edge.
Rect PartFrom(FillFrom edge, Rect rect, float length) {
    const int axis = AxisOf(edge);
    if (edge == FillFrom::Left || edge == FillFrom::Bottom) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
    return rect;
}

/// Corners keep their shape: they shrink together where they have no room, and the caps of a sprite that is sliced
/// along one axis only follow its thickness.
float CornerScale(Vec2 borders, Vec2 nativeSize, Vec2 size) {
    float scale = 1;
    for (const int axis : {0, 1}) {
        // A sprite of 60 by 20 with borders of 10 at left and right only, drawn at 200 by 40, gets
        // a scale of 2 from its height, so its caps become 20 wide.
        if (borders[axis] <= 0) scale = size[axis] / nativeSize[axis];
    }
    for (const int axis : {0, 1}) {
        // `borders` holds both edges of an axis together: 40 of border in a length of 30 gives
        // 0.75, where the two ends just meet.
        if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
    }
    return scale;
}

// The middle takes what the ends leave. A target from 0 to 200 with borders of 10 at scale 2 is
// split at 20 and 180.
std::vector<Strip> Sliced(Range source, Range target, float low, float high, float scale) {
    const Range sourceMiddle{source.from + low, source.to - high};
    const Range targetMiddle{target.from + low * scale, target.to - high * scale};
    return {{{source.from, sourceMiddle.from}, {target.from, targetMiddle.from}},
            {sourceMiddle, targetMiddle},
            {{sourceMiddle.to, source.to}, {targetMiddle.to, target.to}}};
}

std::vector<Strip> Tiled(Range source, Range target) {
    std::vector<Strip> strips;
    // The last tile may run past the target and is cut later by Trimmed: 250 covered by tiles of
    // 100 takes three, the last one half shown. A source without length would never end this loop.
    for (float covered = 0; covered < target.Length(); covered += source.Length()) {
        const float from = target.from + covered;
        strips.push_back({source, {from, from + source.Length()}});
    }
    return strips;
}

/// What is left of a strip within the inked part of the sprite and the shown part of the rectangle.
std::optional<Strip> Trimmed(const Strip& strip, Range inked, Range shown) {
    if (strip.source.Length() <= 0 || strip.target.Length() <= 0) return std::nullopt;
    // Both limits become fractions of the strip, so source and target are cut in proportion and
    // the art is not squeezed. For a source of 0 to 100 on a target of 200 to 300, ink from 10 and
    // a shown end at 250 leave 0.1 to 0.5: source 10 to 50, target 210 to 250.
    const float from = std::max({0.0F, strip.source.FractionOf(inked.from), strip.target.FractionOf(shown.from)});
    const float to = std::min({1.0F, strip.source.FractionOf(inked.to), strip.target.FractionOf(shown.to)});
    if (to <= from) return std::nullopt;
    return Strip{{strip.source.At(from), strip.source.At(to)}, {strip.target.At(from), strip.target.At(to)}};
}

Rect CoveredRect(const Sprite& sprite, const SpritePlacement& placement) {
    if (placement.mode != ImageMode::Fit) return placement.rect;
    const Vec2 ratio = placement.rect.Size() / sprite.Size();
    // A sprite of 100 by 50 in a rectangle of 300 by 100 has ratios 3 and 2, and so covers 200 by
    // 100.
    return Rect::Around(placement.rect.Centre(), sprite.Size() * std::min(ratio.x, ratio.y));
}

std::vector<Strip> StripsAlong(int axis, const Sprite& sprite, const SpritePlacement& placement, Rect rect) {
    const Range source = Along(sprite.box, axis);
    if (placement.mode == ImageMode::Tile) return Tiled(source, Along(rect, axis));
    if (placement.mode != ImageMode::Auto || !sprite.border.IsSet()) return {{source, Along(rect, axis)}};

    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // Taken from the whole rectangle, before it is shortened below, so the ends keep their size
    // while the fill changes.
    const float scale = CornerScale(low + high, sprite.Size(), rect.Size());
    const float ends = (low + high)[axis] * scale;
    if (axis == AxisOf(placement.fillFrom) && ends > 0) {
        // With a length of 200 and ends of 40 together, a fill of 0.5 lays the slices out over
        // 100. A fill of 0.1 still lays them out over 40, of which CutSprite shows 20.
        rect = PartFrom(placement.fillFrom, rect, std::max(rect.Size()[axis] * placement.fill, ends));
    }
    return Sliced(source, Along(rect, axis), low[axis], high[axis], scale);
}

}  // namespace

std::array<Vertex, 4> SpriteQuad::Corners(Rgba color, Vec2 shift) const {
    const Vec2 min = area.min + shift;
    const Vec2 max = area.max + shift;
    return {Vertex{min, color, {uvTopLeft.x, uvBottomRight.y}}, Vertex{{max.x, min.y}, color, uvBottomRight},
            Vertex{max, color, {uvBottomRight.x, uvTopLeft.y}}, Vertex{{min.x, max.y}, color, uvTopLeft}};
}

std::vector<SpriteQuad> CutSprite(const Sprite& sprite, const SpritePatch& patch, const SpritePlacement& placement) {
    if (placement.rect.IsEmpty() || sprite.box.IsEmpty()) return {};
    const Rect rect = CoveredRect(sprite, placement);
    const Rect shown = PartFrom(placement.fillFrom, rect, rect.Size()[AxisOf(placement.fillFrom)] * placement.fill);
    const auto uvOf = [&](float x, float y) {
        // Height is measured down from the top of the inked area, to match texture coordinates
        // that start at its top left.
        const Vec2 fraction = Vec2(x - patch.area.min.x, patch.area.max.y - y) / patch.area.Size();
        return patch.uvTopLeft + (patch.uvBottomRight - patch.uvTopLeft) * fraction;
    };

    std::vector<SpriteQuad> quads;
    const std::vector<Strip> columns = StripsAlong(0, sprite, placement, rect);
    for (const Strip& row : StripsAlong(1, sprite, placement, rect)) {
        const std::optional<Strip> y = Trimmed(row, Along(patch.area, 1), Along(shown, 1));
        for (const Strip& column : columns) {
            const std::optional<Strip> x = Trimmed(column, Along(patch.area, 0), Along(shown, 0));
            if (!x || !y) continue;
            quads.push_back({{{x->target.from, y->target.from}, {x->target.to, y->target.to}},
                             uvOf(x->source.from, y->source.to),
                             uvOf(x->source.to, y->source.from)});
        }
    }
    return quads;
}
