#pragma once

#include "museum/actors/BaseActor.h"

/// A visitor: it queues, looks at an exhibit and leaves.
class Guest final : public BaseActor {
public:
    void Init() override;
    void InitAIController() override;
};
