#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

/// A floor plan of square cells, and the ways across it. For each destination it works out once, for every cell, the
/// next corner to head for in a straight line; after that a way costs only as much as it has corners.
class WalkMap {
public:
    /// A plan of the rectangle on which nothing is walkable yet.
    WalkMap(Rect bounds, float cellSize);

    /// Opens or blocks the cells whose middle lies in the polygon.
    void Paint(const std::vector<Vec2>& polygon, bool walkable);
    bool IsWalkable(Vec2 point) const { return IsOpen(CellAt(point)); }

    /// The corners of a short way, `from` first. An end that is off the floor is joined to the nearest cell, and a way
    /// to such a place stops there. Empty when there is no way.
    std::vector<Vec2> FindWay(Vec2 from, Vec2 to);

private:
    struct Cell {
        int x = 0;
        int y = 0;
    };
    using Index = std::uint16_t;
    /// For each cell, the cell to head for; the destination names itself.
    using Signposts = std::vector<Index>;
    static constexpr Index kNowhere = UINT16_MAX;

    Cell CellAt(Vec2 point) const;
    Cell CellOf(Index index) const { return {index % columns, index / columns}; }
    Index IndexOf(Cell cell) const { return static_cast<Index>(cell.y * columns + cell.x); }
    Vec2 MiddleOf(Cell cell) const;
    bool IsOpen(Cell cell) const;
    bool CanStep(Cell from, Cell step) const;
    bool Sees(Cell from, Cell to) const;
    std::optional<Cell> NearestOpen(Vec2 point) const;
    const Signposts& SignpostsTo(Index goal);
    Signposts Survey(Index goal) const;

    Vec2 origin;
    float cellSize;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> open;
    std::map<Index, Signposts> surveys;
};
