/*
 * Asks the active grid for a way from its object's position, and shares one path between the
 * caller and the follower.
 */
#include "engine/navigation/PathFinder.h"

#include "engine/navigation/NavGrid.h"
#include "engine/navigation/PathFollower.h"
#include "engine/scene/SceneObject.h"

std::shared_ptr<const Path> PathFinder::FindPathTo(Vec2 destination) {
    NavGrid* grid = NavGrid::Active();
    if (!grid) return nullptr;
    std::vector<Vec2> points = grid->Map().FindWay(Object().Position(), destination);
    if (points.empty()) return nullptr;
    auto path = std::make_shared<const Path>(Path{std::move(points)});
    // A failed search has returned by now, so the follower then keeps its earlier path.
    if (auto* follower = Object().TryGet<PathFollower>()) follower->Follow(path);
    return path;
}
