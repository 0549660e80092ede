#include "engine/render/overdraw/OverdrawCutter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/overdraw/Coverage.h"

namespace {

constexpr float kCellSide = 16;
/// A renderer rounds a clip to whole pixels, so what lies this near its edge may not be drawn.
constexpr float kClipRounding = 2;

/// What a quad has in one row or one column of cells.
struct Strip {
    float min = 0;
    float max = 0;
    Coverage::Blocks blocks;
    /// Whether the quad is sure to be drawn from one side of the strip to the other.
    bool isFilled = false;
};

bool EndsWithQuad(std::span<const int> indices) {
    if (indices.size() < std::size(kQuadPattern)) return false;
    const std::span<const int> last = indices.last(std::size(kQuadPattern));
    return std::ranges::equal(last, kQuadPattern, {}, [first = last[0]](int index) { return index - first; });
}

Rect Common(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

Rect BoundsOf(const Batch& batch, std::span<const int> shape) {
    Rect bounds{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const int index : shape) bounds = bounds.Including(batch.vertices[index].position);
    return bounds;
}

}  // namespace

/// The cells that an area of the screen touches; `right` and `bottom` are past the last.
struct OverdrawCutter::Cells {
    explicit Cells(const Rect& area)
        : left(static_cast<int>(area.min.x / kCellSide)),
          top(static_cast<int>(area.min.y / kCellSide)),
          right(static_cast<int>(std::ceil(area.max.x / kCellSide))),
          bottom(static_cast<int>(std::ceil(area.max.y / kCellSide))) {}

    static Rect Area(int column, int row) {
        return {Vec2(column, row) * kCellSide, Vec2(column + 1, row + 1) * kCellSide};
    }

    int left, top, right, bottom;
};

/// A quad of one colour whose sides run along those of the screen and of its texture, so that it can be cut anywhere.
class OverdrawCutter::UprightQuad {
public:
    static bool Is(const Vertex* corners) {
        const auto upright = [corners](Vec2 Vertex::*point) {
            const Vec2 first = corners[0].*point;
            const Vec2 third = corners[2].*point;
            return corners[1].*point == Vec2(third.x, first.y) && corners[3].*point == Vec2(first.x, third.y);
        };
        return upright(&Vertex::position) && upright(&Vertex::uv) &&
               std::all_of(corners, corners + 4,
                           [corners](const Vertex& corner) { return corner.color == corners->color; });
    }

    UprightQuad(const Vertex* corners, const Rect& shown)
        : shown(shown),
          origin(corners[0]),
          uvPerUnit((corners[2].uv - origin.uv) / (corners[2].position - origin.position)) {}

    Vertex At(Vec2 point) const { return {point, origin.color, origin.uv + (point - origin.position) * uvPerUnit}; }
    bool IsOpaque() const { return origin.color.a == UINT8_MAX; }

    /// Its part within the screen and the clip.
    Rect shown;

private:
    Vertex origin;
    Vec2 uvPerUnit;
};

DrawList OverdrawCutter::Cut(const DrawList& frame) {
    screen = {Vec2{0}, frame.screenSize};
    const Cells all(screen);
    columns = all.right;
    hidden.assign(static_cast<std::size_t>(columns) * all.bottom, false);
    if (batches.size() < frame.batches.size()) batches.resize(frame.batches.size());
    for (std::size_t i = frame.batches.size(); i-- > 0;) CutBatch(frame.batches[i], batches[i]);
    return {frame.screenSize, frame.background, {batches.data(), frame.batches.size()}};
}

// The indices are gathered backwards, and turned round at the end.
void OverdrawCutter::CutBatch(const Batch& batch, Batch& result) {
    result.texture = batch.texture;
    result.clip = batch.clip;
    result.vertices = batch.vertices;
    result.indices.clear();
    const Rect window =
        batch.clip ? Common(screen, {batch.clip->min - kClipRounding, batch.clip->max + kClipRounding}) : screen;
    for (std::span<const int> rest = batch.indices; !rest.empty();) {
        const bool isQuad = EndsWithQuad(rest);
        const std::span<const int> shape = rest.last(isQuad ? std::size(kQuadPattern) : 3);
        rest = rest.first(rest.size() - shape.size());

        const Rect shown = Common(BoundsOf(batch, shape), window);
        if (shown.IsEmpty() || IsHidden(shown)) continue;
        const Vertex* corners = &batch.vertices[shape[0]];
        const bool canBeCut = isQuad && batch.texture && batch.texture->coverage && UprightQuad::Is(corners);
        if (canBeCut && CutQuad({corners, shown}, batch, result)) continue;
        result.indices.insert(result.indices.end(), shape.rbegin(), shape.rend());
    }
    std::ranges::reverse(result.indices);
}

/// Notes the cells that the quad hides, and adds the pieces of it that show. False, adding nothing, if all of it does.
bool OverdrawCutter::CutQuad(const UprightQuad& quad, const Batch& batch, Batch& result) {
    const Rect certain = batch.clip
                             ? Common(quad.shown, {batch.clip->min + kClipRounding, batch.clip->max - kClipRounding})
                             : quad.shown;
    const Coverage& coverage = *batch.texture->coverage;
    const Cells cells(quad.shown);
    const auto stripOf = [&](int column, int row, int axis) {
        const Rect cell = Common(Cells::Area(column, row), screen);
        const Rect part = Common(cell, quad.shown);
        const float from = quad.At(part.min).uv[axis];
        const float to = quad.At(part.max).uv[axis];
        return Strip{part.min[axis], part.max[axis], axis == 0 ? coverage.Across(from, to) : coverage.Down(from, to),
                     certain.min[axis] <= cell.min[axis] && cell.max[axis] <= certain.max[axis]};
    };
    std::vector<Strip> strips;
    strips.reserve(cells.right - cells.left);
    for (int column = cells.left; column < cells.right; ++column) strips.push_back(stripOf(column, cells.top, 0));

    pieces.clear();
    for (int row = cells.top; row < cells.bottom; ++row) {
        const Strip down = stripOf(cells.left, row, 1);
        std::size_t cell = static_cast<std::size_t>(row) * columns + cells.left;
        std::optional<Rect> run;
        for (const Strip& across : strips) {
            char& isHidden = hidden[cell++];
            const Coverage::Kind kind = isHidden ? Coverage::Kind::Clear : coverage.Of(across.blocks, down.blocks);
            if (kind != Coverage::Kind::Clear) {
                run = Rect{{run ? run->min.x : across.min, down.min}, {across.max, down.max}};
                isHidden = kind == Coverage::Kind::Solid && quad.IsOpaque() && across.isFilled && down.isFilled;
            } else if (run) {
                Keep(*std::exchange(run, std::nullopt));
            }
        }
        if (run) Keep(*run);
    }
    if (pieces.size() == 1 && pieces.front() == quad.shown) return false;

    for (const auto& [min, max] : pieces) {
        const int first = static_cast<int>(result.vertices.size());
        result.vertices.insert(result.vertices.end(),
                               {quad.At(min), quad.At({max.x, min.y}), quad.At(max), quad.At({min.x, max.y})});
        for (const int index : kQuadPattern) result.indices.push_back(first + index);
    }
    return true;
}

bool OverdrawCutter::IsHidden(const Rect& area) const {
    const Cells cells(area);
    for (int row = cells.top; row < cells.bottom; ++row) {
        const auto start = hidden.begin() + static_cast<std::ptrdiff_t>(row) * columns;
        if (std::find(start + cells.left, start + cells.right, false) != start + cells.right) return false;
    }
    return true;
}

/// A piece that carries on one from the row above makes that one longer.
void OverdrawCutter::Keep(const Rect& piece) {
    const auto above = std::find_if(pieces.rbegin(), pieces.rend(), [&piece](const Rect& other) {
        return other.max.y == piece.min.y && other.min.x == piece.min.x && other.max.x == piece.max.x;
    });
    if (above != pieces.rend()) {
        above->max.y = piece.max.y;
    } else {
        pieces.push_back(piece);
    }
}
