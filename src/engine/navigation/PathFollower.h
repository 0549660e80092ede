#pragma once

#include <memory>

#include "engine/navigation/PathFinder.h"

/// Moves its object along the latest path, at an even speed, and stops exactly on the last point.
class PathFollower final : public Component {
public:
    static void Describe(Bindings<PathFollower>& bind);

    void OnFrame() override;

    void Follow(std::shared_ptr<const Path> newPath);

    /// Whether it stands at the end of the latest path, which may be that of an earlier walk until a new one comes.
    bool ReachedEndOfPath() const { return path && IsAtEnd(); }

    /// World units a second.
    float speed = 1;
    bool canMove = true;

private:
    bool IsAtEnd() const { return nextPoint == path->points.size(); }
    void Advance(float distance);

    std::shared_ptr<const Path> path;
    std::size_t nextPoint = 0;
};
