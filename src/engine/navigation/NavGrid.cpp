/*
 * Builds a WalkMap from the areas below a grid and lets others find the grid that was shown last.
 * OnCreated takes the areas' points into the world, fits the map's bounds around them all and only
 * then paints, in order, so that a later area overrides an earlier one.
 */
#include "engine/navigation/NavGrid.h"

#include "engine/core/Error.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Singleton.h"

namespace {

struct ActiveGrid : Singleton<ActiveGrid> {
    Ref<NavGrid> grid;
};

std::vector<Vec2> InWorld(const NavArea& area) {
    std::vector<Vec2> polygon;
    for (const Vec2 point : area.points) polygon.emplace_back(area.Object().ToWorld().Point({point, 0}));
    return polygon;
}

}  // namespace

void NavArea::Describe(Bindings<NavArea>& bind) {
    bind.Custom("points", [](NavArea& area, const LayoutValue& value) {
        Read(value, area.points);
        if (area.points.size() < 3) Fail("an area needs at least three points");
    });
    bind.Field("blocked", &NavArea::blocked);
}

void NavGrid::Describe(Bindings<NavGrid>& bind) {
    bind.Field("cellSize", &NavGrid::cellSize);
}

NavGrid* NavGrid::Active() {
    NavGrid* grid = ActiveGrid::Instance().grid.Get();
    // A grid without a map counts as none, because Map() would throw.
    return grid && grid->map ? grid : nullptr;
}

void NavGrid::OnCreated() {
    const std::vector<NavArea*> areas = Object().AllBelow<NavArea>();
    std::optional<Rect> bounds;
    for (const NavArea* area : areas) {
        for (const Vec2 point : InWorld(*area)) bounds = bounds ? bounds->Including(point) : Rect{point, point};
    }
    map.emplace(bounds.value_or(Rect{}), cellSize);
    // Areas are painted just this once; points that move afterwards leave the map as it is.
    for (const NavArea* area : areas) map->Paint(InWorld(*area), !area->blocked);
}

void NavGrid::OnShown() {
    ActiveGrid::Instance().grid = this;
}
