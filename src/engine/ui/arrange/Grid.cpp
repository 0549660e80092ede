/*
 * Lays children out in lines of equal cells and centres each in its cell. Lines are rows, or
 * columns once `rows` is set, and the object can only be fitted in the direction in which lines
 * are added.
 */
#include "engine/ui/arrange/Grid.h"

#include <algorithm>

#include "engine/scene/Bindings.h"

void Grid::Describe(Bindings<Grid>& bind) {
    bind.Base<Arranger>();
    bind.Field("cell", &Grid::cell);
    bind.Field("columns", &Grid::columns);
    bind.Field("rows", &Grid::rows);
}

void Grid::Arrange(const std::vector<SceneObject*>& children) {
    const bool byColumns = rows > 0;
    const int growing = byColumns ? 0 : 1;
    if (children.empty()) return FitTo(growing, 0);

    const int count = static_cast<int>(children.size());
    // At least 1, since it is a divisor below.
    const int perLine = std::max(byColumns ? rows : columns, 1);
    const auto cellOf = [byColumns](int line, int place) { return byColumns ? Vec2(line, place) : Vec2(place, line); };
    const Vec2 cellSize = cell == Vec2{0} ? children.front()->Size() : cell;
    const Vec2 step = cellSize + spacing;
    // Seven children in three columns need (7 + 2) / 3 = 3 lines; cells 50 high with spacing 10
    // make 3 * 60 - 10 = 170.
    const Vec2 block = cellOf((count + perLine - 1) / perLine, perLine) * step - spacing;
    const Vec2 alignment = Align(byColumns ? Vec2(0, 0.5F) : Vec2(0.5F, 1));

    for (int i = 0; i < count; ++i) {
        const Vec2 fromTopLeft = cellOf(i / perLine, i % perLine) * step + cellSize / 2.0F;
        // Cells count from the top, but `Place` wants the distance from the bottom.
        const Vec2 start = Vec2(fromTopLeft.x, block.y - fromTopLeft.y) - children[i]->Size() / 2.0F;
        for (const int axis : {0, 1}) Place(*children[i], axis, start[axis], block[axis], alignment[axis]);
    }
    FitTo(growing, block[growing]);
}
