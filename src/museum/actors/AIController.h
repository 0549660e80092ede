#pragma once

#include <limits>

#include "engine/navigation/PathFollower.h"
#include "museum/actors/AdvancedFSM.h"

/// An actor's state machine together with its legs: states name a place every frame, and it finds the way there.
class AIController : public AdvancedFSM {
public:
    AIController();
    ~AIController() override;

    void Initialize(BaseActor& driven) override;
    void FSMUpdate() override;
    void FSMLateUpdate() override;
    virtual void ConstructFSM() {}
    void Release();

    /// Asks for a path to `position`, unless the last request was under half a real second ago. States call it every
    /// frame, so a destination that moves is followed with that delay.
    void FindPath(Vec3 position);
    /// Turns the actor towards its next waypoint, and tells whether the path's end is near.
    bool FaceDirection();
    /// Whether the actor stands at the end of its latest path. Until the next request that is the last walk's end.
    bool IsReached() const { return pathFollower->ReachedEndOfPath(); }

    float MoveSpeed() const { return pathFollower->speed; }
    void SetMoveSpeed(float speed) { pathFollower->speed = speed; }
    void SetFindPathEnable(bool on) { pathFollower->canMove = on; }
    void SetTransition(FSMStateID id) { PerformTransition(id); }

private:
    void ConstructCom();
    void OnPathComplete(std::shared_ptr<const Path> found);

    std::shared_ptr<const Path> path;
    Ref<PathFollower> pathFollower;
    Ref<PathFinder> pathFinder;
    Ref<BaseActor> actor;
    std::size_t currentWaypoint = 0;
    double lastRepath = -std::numeric_limits<double>::infinity();
};
