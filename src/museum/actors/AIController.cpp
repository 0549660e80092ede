/*
 * Runs an actor's current state twice a frame and steers the actor along the paths that its states
 * ask for. `Initialize` must come first, since the states and path requests rely on what it
 * stores.
 */
#include "museum/actors/AIController.h"

#include "engine/scene/World.h"
#include "museum/actors/BaseActor.h"

namespace {

/// A waypoint this near counts as passed.
constexpr float kNextWaypointDistance = 0.2F;
constexpr double kRepathSeconds = 0.5;

}  // namespace

AIController::AIController() = default;
AIController::~AIController() = default;

// `ConstructFSM` runs before `ConstructCom`, so an override of it must not yet ask for a path or
// set the speed.
void AIController::Initialize(BaseActor& driven) {
    actor = driven;
    ConstructFSM();
    ConstructCom();
}

void AIController::ConstructCom() {
    pathFinder = Object().Get<PathFinder>();
    pathFollower = Object().Get<PathFollower>();
}

void AIController::FSMUpdate() {
    // The local copy keeps the state alive until `Act` returns, even if that call releases the
    // machine.
    if (const auto state = CurrentState()) state->Act(*actor);
}

void AIController::FSMLateUpdate() {
    if (const auto state = CurrentState()) state->Reason(*actor);
}

void AIController::Release() {
    ReleaseStates();
    actor = nullptr;
    if (pathFollower) pathFollower->Destroy();
    if (pathFinder) pathFinder->Destroy();
}

// The path finder answers at once, so it has always finished the request before.
void AIController::FindPath(Vec3 position) {
    const double now = World::Current().Time().realNow;
    // After a request at 10.0, those up to and including 10.5 are dropped. The initial minus
    // infinity lets the first one through.
    if (now <= lastRepath + kRepathSeconds) return;
    lastRepath = now;
    OnPathComplete(pathFinder->FindPathTo(position));
}

void AIController::OnPathComplete(std::shared_ptr<const Path> found) {
    // A failed search keeps the old path, yet still uses up the half second.
    if (!found) return;
    path = std::move(found);
    currentWaypoint = 0;
}

bool AIController::FaceDirection() {
    if (!path) return false;
    const Vec2 position = Object().Position();
    const auto isNear = [&] { return Length(path->points[currentWaypoint] - position) < kNextWaypointDistance; };
    while (currentWaypoint + 1 < path->points.size() && isNear()) ++currentWaypoint;
    // The loop stops at the last waypoint, so with three points the index never passes 2 and this
    // tests the path's end.
    const bool reachedEndOfPath = isNear();
    actor->RunFaceDirection(Normalised(path->points[currentWaypoint] - position), reachedEndOfPath);
    return reachedEndOfPath;
}
