#pragma once

#include "engine/scene/Component.h"

/// A number that jumps up, wobbles and is gone.
class TweenNumberCom final : public Component {
public:
    void TweenJump(int content);
    void Release();
};
