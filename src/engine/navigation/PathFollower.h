#pragma once

#include <memory>

#include "engine/navigation/PathFinder.h"

/// Moves its object along the latest path, at an even speed, and stops exactly on the last point.
class PathFollower final : public Component {
public:
    static void Describe(Bindings<PathFollower>& bind);

    void OnFrame() override;

    void Follow(std::shared_ptr<const Path> newPath);

    /// Whether it stands at the end of a path to this very place. The end of an earlier walk does not count.
    bool HasReached(Vec2 destination) const { return path && IsAtEnd() && path->destination == destination; }

    /// World units a second.
    float speed = 1;
    bool canMove = true;

private:
    bool IsAtEnd() const { return nextPoint == path->points.size(); }
    void Advance(float distance);

    std::shared_ptr<const Path> path;
    std::size_t nextPoint = 0;
};
