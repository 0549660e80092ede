#pragma once

#include "engine/scene/Component.h"

class BaseActor;

/// A state machine's two places in the frame.
class FSM : public Component {
public:
    virtual void Initialize(BaseActor& /*actor*/) {}
    virtual void FSMUpdate() {}
    virtual void FSMLateUpdate() {}

    void OnFrame() final { FSMUpdate(); }
    void OnAfterFrame() final { FSMLateUpdate(); }
};
