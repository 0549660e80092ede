#pragma once

#include "museum/actors/FSMState.h"
#include "museum/visitors/QueueUp.h"

/// Joins the queue and keeps up with it. Only the queue's tick moves a visitor on from here.
class QueueUpState final : public FSMState {
public:
    QueueUpState();

    void Reason(BaseActor& /*actor*/) override {}
    void Act(BaseActor& actor) override;
    void Release() override { queueCom = nullptr; }

private:
    Ref<QueueUp> queueCom;
};
