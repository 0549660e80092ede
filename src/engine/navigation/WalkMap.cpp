/*
 * Finds ways over a grid of open and blocked cells. FindWay moves both ends to the nearest open
 * cell and then follows signposts: for one goal, Survey notes for each cell that can reach it the
 * next corner to head for, so one survey serves every start. Surveys are kept by goal, and Paint
 * drops them because they hold only for the cells they were made from.
 */
#include "engine/navigation/WalkMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/core/Error.h"

namespace {

/// Destinations are meant to be few; this only bounds the memory if they are not.
constexpr std::size_t kMostSurveys = 128;
constexpr float kFar = std::numeric_limits<float>::infinity();

bool Encloses(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    Vec2 a = polygon.back();
    for (const Vec2 b : polygon) {
        // Counts the edges that a ray towards larger x crosses; an odd number means inside. The
        // uneven comparison counts a corner shared by two edges once, and passes over level edges,
        // which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
        a = b;
    }
    return inside;
}

}  // namespace

WalkMap::WalkMap(Rect bounds, float cellSize) : origin(bounds.min), cellSize(cellSize) {
    const Vec2 cells{std::ceil(bounds.Size().x / cellSize), std::ceil(bounds.Size().y / cellSize)};
    // Put as a negation so that NaN fails as well, and tested before the casts, which could not
    // hold a huge count. Indices must stay below kNowhere, the mark for a cell without a way.
    if (!(cellSize > 0 && cells.x * cells.y < kNowhere))
        Fail("a cell size of {} is too small for this floor", cellSize);
    columns = static_cast<int>(cells.x);
    rows = static_cast<int>(cells.y);
    // All cells start out blocked, so only painted floor is open.
    open.resize(static_cast<std::size_t>(columns) * rows);
}

void WalkMap::Paint(const std::vector<Vec2>& polygon, bool walkable) {
    if (polygon.empty()) return;
    Rect bounds{polygon.front(), polygon.front()};
    for (const Vec2 corner : polygon) bounds = bounds.Including(corner);
    const Cell first = CellAt(bounds.min);
    const Cell last = CellAt(bounds.max);
    for (int y = std::max(first.y, 0); y <= std::min(last.y, rows - 1); ++y) {
        for (int x = std::max(first.x, 0); x <= std::min(last.x, columns - 1); ++x) {
            // A cell belongs to the polygon when its middle does; slivers that miss every middle
            // leave no trace.
            if (Encloses(polygon, MiddleOf({x, y}))) open[IndexOf({x, y})] = walkable;
        }
    }
    surveys.clear();
}

std::vector<Vec2> WalkMap::FindWay(Vec2 from, Vec2 to) {
    const std::optional<Cell> start = NearestOpen(from);
    const std::optional<Cell> end = NearestOpen(to);
    if (!start || !end) return {};
    const Index goal = IndexOf(*end);
    const Signposts& next = SignpostsTo(goal);
    if (next[IndexOf(*start)] == kNowhere) return {};

    std::vector<Vec2> way{from};
    // A walker that only grazes an edge goes straight on.
    if (Length(MiddleOf(*start) - from) > 2 * cellSize) way.push_back(MiddleOf(*start));
    // Signposts name corners rather than neighbours, so only turning points are added. The goal is
    // left out, as the next line adds the end itself.
    for (Index corner = next[IndexOf(*start)]; corner != goal; corner = next[corner])
        way.push_back(MiddleOf(CellOf(corner)));
    way.push_back(IsWalkable(to) ? to : MiddleOf(*end));
    return way;
}

WalkMap::Cell WalkMap::CellAt(Vec2 point) const {
    const Vec2 cells = (point - origin) / cellSize;
    // A plain cast would turn -0.3 into 0 and put a point outside the map into its first column;
    // floor gives -1.
    return {static_cast<int>(std::floor(cells.x)), static_cast<int>(std::floor(cells.y))};
}

Vec2 WalkMap::MiddleOf(Cell cell) const {
    return origin + (Vec2{cell.x, cell.y} + 0.5F) * cellSize;
}

bool WalkMap::IsOpen(Cell cell) const {
    return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows && open[IndexOf(cell)];
}

// A slanting step needs both cells beside it, so nobody squeezes between two corners.
bool WalkMap::CanStep(Cell from, Cell step) const {
    return IsOpen({from.x + step.x, from.y + step.y}) && IsOpen({from.x + step.x, from.y}) &&
           IsOpen({from.x, from.y + step.y});
}

// Visits every cell that the line between the two middles touches.
bool WalkMap::Sees(Cell from, Cell to) const {
    // The sign of lead tells which border the line meets next: a column's when positive, a row's
    // when negative, both at once when 0. For a span of 2 by 1 it runs 1, -1, 3, which steps
    // across, along, across. The walk stays in the rectangle between the two cells, so the bare
    // pointer needs no bounds check.
    const Cell span{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    const int across = to.x > from.x ? 1 : -1;
    const int along = to.y > from.y ? columns : -columns;
    const std::uint8_t* cell = &open[IndexOf(from)];
    const std::uint8_t* const last = &open[IndexOf(to)];
    for (int lead = span.x - span.y; cell != last;) {
        // Here the line passes exactly through a corner, and both cells beside it must be open, as
        // in CanStep.
        if (lead == 0 && !(cell[across] && cell[along])) return false;
        const bool stepsAcross = lead >= 0;
        const bool stepsAlong = lead <= 0;
        cell += (stepsAcross ? across : 0) + (stepsAlong ? along : 0);
        lead += (stepsAlong ? 2 * span.x : 0) - (stepsAcross ? 2 * span.y : 0);
        if (!*cell) return false;
    }
    return true;
}

std::optional<WalkMap::Cell> WalkMap::NearestOpen(Vec2 point) const {
    const Cell home = CellAt(point);
    if (IsOpen(home)) return home;
    // No cell of the map is further from home than this. As reach doubles, its last value below
    // twice this number is at least this number, so the last square covers the whole map.
    const int wholeMap = std::max(std::abs(home.x) + columns, std::abs(home.y) + rows);
    std::optional<Cell> nearest;
    float least = kFar;
    // Ever larger squares are searched, until one holds a cell nearer than any outside it can be.
    for (int reach = 1; reach < 2 * wholeMap; reach *= 2) {
        for (int y = std::max(home.y - reach, 0); y <= std::min(home.y + reach, rows - 1); ++y) {
            for (int x = std::max(home.x - reach, 0); x <= std::min(home.x + reach, columns - 1); ++x) {
                const float distance = IsOpen({x, y}) ? Length(MiddleOf({x, y}) - point) : kFar;
                if (distance >= least) continue;
                least = distance;
                nearest = Cell{x, y};
            }
        }
        // Cells outside the square have their middles more than reach cells away. A diagonal
        // neighbour at 1.41 cells does not settle it for reach 1, so the square of reach 2 is
        // searched too.
        if (least <= static_cast<float>(reach) * cellSize) break;
    }
    return nearest;
}

const WalkMap::Signposts& WalkMap::SignpostsTo(Index goal) {
    if (const auto known = surveys.find(goal); known != surveys.end()) return known->second;
    if (surveys.size() >= kMostSurveys) surveys.clear();
    // The reference holds only until the surveys are next cleared, so callers should use it up at
    // once.
    return surveys[goal] = Survey(goal);
}

// Spreads out from the goal, nearest cell first. A cell heads for the same corner as the neighbour that it was reached
// from if it can see that corner, and else for the neighbour itself, which so becomes a corner.
WalkMap::Signposts WalkMap::Survey(Index goal) const {
    constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    // Cells that the search never reaches keep kNowhere, which FindWay takes as no way.
    Signposts next(open.size(), kNowhere);
    std::vector<float> distance(open.size(), kFar);
    using Entry = std::pair<float, Index>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;

    // False means only that the corner is out of sight. An offer that is no shorter than the known
    // way returns true before the costlier sight test, since there is nothing more to try.
    const auto offer = [&](Cell cell, Index corner) {
        const Index index = IndexOf(cell);
        const Cell there = CellOf(corner);
        const float total = distance[corner] + Length(Vec2{there.x - cell.x, there.y - cell.y});
        if (total >= distance[index]) return true;
        if (!Sees(cell, there)) return false;
        distance[index] = total;
        next[index] = corner;
        frontier.emplace(total, index);
        return true;
    };

    distance[goal] = 0;
    // The goal is its own corner, so its neighbours are offered the goal itself.
    next[goal] = goal;
    frontier.emplace(0.0F, goal);
    while (!frontier.empty()) {
        const auto [reached, index] = frontier.top();
        frontier.pop();
        // A cell that was offered a shorter way later still has its older entry in the queue,
        // which is passed over here.
        if (reached > distance[index]) continue;
        const Cell cell = CellOf(index);
        for (const Cell step : kSteps) {
            const Cell neighbour{cell.x + step.x, cell.y + step.y};
            // The second offer always has a clear view, because CanStep has just tested the same
            // cells.
            if (CanStep(cell, step) && !offer(neighbour, next[index])) offer(neighbour, index);
        }
    }
    return next;
}
