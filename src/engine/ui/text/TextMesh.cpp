/*
 * Turns a laid-out text into textured quads and draws its edges beneath its fill. Draw asks
 * ChooseScale how finely to rasterise, then has Build refill the two run lists unless generation,
 * scale and ink still match the last build. The quads are stored in pixels at that scale, so the
 * painter's placement shrinks them back to units. DrawRuns submits them as they are, or passes
 * them through an effect first.
 */
#include "engine/ui/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/scene/World.h"
#include "engine/ui/text/TextEffect.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Typeface.h"

namespace {

constexpr float kScaleTolerance = 0.002F;
constexpr float kLeastZoom = 0.25F;
constexpr float kMostZoom = 4;

bool IsSameScale(float a, float b) {
    return std::abs(a - b) <= kScaleTolerance * b;
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// A warm grey as bright as the colour.
Color Greyed(Color color) {
    const float light = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
    return {light * 1.04F, light, light * 0.96F, color.a};
}

Color Straight(Rgba color) {
    // The channels are premultiplied, so dividing by alpha undoes that: 64 at alpha 128 gives 0.5.
    // The floor of 1 keeps a fully transparent vertex from dividing by zero.
    const float alpha = std::max<float>(color.a, 1);
    return {color.r / alpha, color.g / alpha, color.b / alpha, color.a / 255.0F};
}

/// An area that surely holds all of the text's ink.
Rect Reach(const TextLayout& layout, const TextInk& ink, Vec2 corner) {
    Rect pens{corner, corner};
    for (const PlacedGlyph& glyph : layout.glyphs) pens = pens.Including(corner + glyph.pen);
    const float margin = 1.5F * layout.fontSize + ink.rimSpread + ink.drop;
    return {pens.min - margin, pens.max + margin};
}

/// Moves a screen point onto the renderer's pixel grid, which starts at the top.
Vec2 OnPixelGrid(Vec2 point, float density) {
    // Pixels are counted from the top edge because the screen's height need not be a whole number
    // of them. At density 2 an offset of 10.3 units becomes 20.6, then 21 pixels, then 10.5 units.
    const Vec2 topLeft(0, World::Current().ScreenSize().y);
    return topLeft + Rounded((point - topLeft) * density) / density;
}

}  // namespace

void TextMesh::Draw(Painter& painter, Vec2 corner, const TextLayout& layout, const TextInk& wantedInk,
                    const TextEffect* effect) {
    // Must come first, as it also updates `density` and `lastSeenScale`, which the rest of Draw
    // reads.
    const float wantedScale = ChooseScale(painter);
    const int cacheGeneration = Typeface::Instance().Glyphs(density).Generation();
    if (generation != cacheGeneration || scale != wantedScale || ink != wantedInk) {
        // The scale changes even if the text turns out to be hidden, so the early return has to
        // invalidate: the old quads no longer match it.
        scale = wantedScale;
        // A long list opens sooner when its glyphs wait until they are scrolled into view.
        if (!effect && !painter.Shows(Reach(layout, wantedInk, corner))) return Invalidate();
        ink = wantedInk;
        Build(layout);
        generation = cacheGeneration;
    }

    painter.placement = painter.placement * Affine2{{1 / scale, 0}, {0, 1 / scale}, corner};
    if (IsSameScale(lastSeenScale, scale) && painter.placement.x.y == 0) {
        painter.placement.origin = OnPixelGrid(painter.placement.origin, density);
    }
    // The edges fade sooner than the fill, or they would show through it and turn a fading text dark.
    const float opacity = painter.opacity;
    painter.opacity = opacity * opacity;
    DrawRuns(edges, effect && effect->ChangesOutlines() ? effect : nullptr, painter);
    painter.opacity = opacity;
    DrawRuns(fills, effect, painter);
}

// While a text grows or shrinks its glyphs are only stretched; they are drawn afresh once it has come to rest.
float TextMesh::ChooseScale(const Painter& painter) {
    const float seen = painter.PixelsPerUnit();
    // At rest means that two draws running saw the same scale. Going from 2 to 3, the first draw
    // at 3 keeps the old glyphs and the second asks for 3. At density 2 the answer is held between
    // 0.5 and 8.
    const bool atRest = IsSameScale(std::exchange(lastSeenScale, seen), seen);
    if (std::exchange(density, painter.PixelDensity()) != painter.PixelDensity()) return density;
    return atRest && !IsSameScale(seen, scale) ? std::clamp(seen, density * kLeastZoom, density * kMostZoom) : scale;
}

void TextMesh::Build(const TextLayout& layout) {
    edges.clear();
    fills.clear();
    const float size = layout.fontSize * scale;
    const int drop = static_cast<int>(std::lround(ink.drop * scale));
    // Runs are drawn in the order they are added, so the rim goes in first and the outline covers
    // it.
    if (ink.rim) AddLayer(edges, layout, {size, ink.rimSpread * scale, drop}, ink.rim);
    if (ink.outline) AddLayer(edges, layout, {size, ink.outlineSpread * scale, drop}, ink.outline);
    AddLayer(fills, layout, {size}, std::nullopt);
}

void TextMesh::AddLayer(std::vector<Run>& runs, const TextLayout& layout, const GlyphPen& pen,
                        std::optional<Color> color) const {
    const Font& font = Typeface::Instance().CurrentFont();
    GlyphCache& cache = Typeface::Instance().Glyphs(density);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const CachedGlyph& glyph = cache.Find(font, placed.character, pen);
        if (!glyph.page) continue;
        // Only the last run may be extended; joining an earlier one would change which glyph lies
        // on top.
        if (runs.empty() || runs.back().page != glyph.page) runs.push_back({glyph.page});
        const Color own = color.value_or(placed.color.value_or(ink.fill));
        const auto corners =
            glyph.quad.Corners(Premultiplied(ink.grey ? Greyed(own) : own), Rounded(placed.pen * scale));
        runs.back().corners.insert(runs.back().corners.end(), corners.begin(), corners.end());
    }
}

void TextMesh::DrawRuns(const std::vector<Run>& runs, const TextEffect* effect, Painter& painter) const {
    if (!effect) {
        for (const Run& run : runs) painter.DrawQuads(*run.page, run.corners);
        return;
    }
    std::vector<TextVertex> stream;
    std::vector<const Texture*> pages;
    for (const Run& run : runs) {
        for (std::size_t quad = 0; quad < run.corners.size(); quad += 4) {
            pages.push_back(run.page);
            for (const int index : kQuadPattern) {
                const Vertex& vertex = run.corners[quad + index];
                stream.push_back({vertex.position / scale, Straight(vertex.color), vertex.uv});
            }
        }
    }
    // The effect must keep the number and order of the vertices: they are matched to `pages` by
    // position afterwards, and `at` throws when too few are left.
    effect->Apply(stream);

    std::size_t next = 0;
    for (const Texture* page : pages) {
        Vertex corners[std::size(kQuadPattern)];
        for (Vertex& corner : corners) {
            const TextVertex& vertex = stream.at(next++);
            corner = {vertex.position * scale, Premultiplied(vertex.color), vertex.uv};
        }
        painter.DrawTriangles(*page, corners);
    }
}
