#pragma once

#include "museum/actors/AIController.h"

/// A visitor's machine. It starts in the queue state.
class GuestAIController final : public AIController {
public:
    void ConstructFSM() override;
};
