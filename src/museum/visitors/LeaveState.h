#pragma once

#include "engine/scene/SceneObject.h"
#include "museum/actors/FSMState.h"

/// Walks to the exit, where the visitor is removed.
class LeaveState final : public FSMState {
public:
    LeaveState();

    void Reason(BaseActor& actor) override;
    void Act(BaseActor& actor) override;
    void Release() override { target = nullptr; }

private:
    Ref<SceneObject> target;
};
