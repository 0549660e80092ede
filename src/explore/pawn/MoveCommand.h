#pragma once

#include "engine/core/Math.h"
#include "museum/actors/BaseActor.h"

/// An order that can be kept and carried out later.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

/// Records where an actor is to go. Carrying it out does nothing: the board moves its pawn itself.
class MoveCommand final : public ICommand {
public:
    MoveCommand(BaseActor& actor, Vec3 target) : actor(actor), target(target) {}
    void Execute() override {}

    const Ref<BaseActor> actor;
    const Vec3 target;
};
