#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// A die in the scene that is tossed for real: it flies, bounces, comes to rest on a face and reports it. The board
/// screen's die does not use it; that one draws its number first and only acts the throw.
class DieBehaviour final : public Component {
public:
    void RollDice();
    void OnFrame() override;

    /// The face that points most nearly upwards.
    int WhichIsUp() const;

    Signal<int> RollComplete;

private:
    void Bounce();
    void ComeToRest();

    bool rolling = false;
    float floor = 0;
    Vec3 velocity{0};
    /// Degrees a second about each axis.
    Vec3 spin{0};
};
