#include "engine/navigation/PathFollower.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

namespace {

/// Covers the rounding of a position on its way through the object's parents.
constexpr float kCloseEnough = 1e-4F;

}  // namespace

void PathFollower::Describe(Bindings<PathFollower>& bind) {
    bind.Field("speed", &PathFollower::speed);
}

void PathFollower::OnFrame() {
    if (path && canMove && !IsAtEnd()) Advance(speed * FrameSeconds());
}

void PathFollower::Follow(std::shared_ptr<const Path> newPath) {
    path = std::move(newPath);
    nextPoint = 0;
    // Somebody who is there already must not seem to be under way for a frame.
    if (path) Advance(0);
}

void PathFollower::Advance(float distance) {
    const Vec3 start = Object().Position();
    Vec2 position = start;
    for (; !IsAtEnd(); ++nextPoint) {
        const Vec2 stretch = path->points[nextPoint] - position;
        const float length = Length(stretch);
        if (length > distance + kCloseEnough) {
            if (distance > 0) position += stretch * (distance / length);
            break;
        }
        position = path->points[nextPoint];
        distance -= length;
    }
    if (position != Vec2{start}) Object().SetPosition({position, start.z});
}
