#pragma once

#include "engine/ui/arrange/Arranger.h"

/// Lines its children up from left to right or from the top down, each at its own size.
class Stack final : public Arranger {
public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(Bindings<Stack>& bind);

private:
    void Arrange(const std::vector<SceneObject*>& children) override;

    Direction direction = Direction::Vertical;
};
