#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A way to a destination, as straight stretches between points. The first point is where it was asked for; the
/// last falls short of the destination when that lies off the floor.
struct Path {
    std::vector<Vec2> points;
};

/// Finds its object's way over the scene's `NavGrid`.
class PathFinder final : public Component {
public:
    /// Null when there is no way. A way that is found is also handed to the object's `PathFollower`, if it has one.
    std::shared_ptr<const Path> FindPathTo(Vec2 destination);
};
