#pragma once

#include <optional>

#include "engine/animation/Tweens.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// A tween that a layout puts on an object: from the way the layout left the object to the values given here.
/// It runs only while the object is shown.
class Motion final : public Component {
public:
    static void Describe(Bindings<Motion>& bind);

    void OnCreated() override;
    void OnShown() override;
    void OnAnimate() override;

    void Restart();
    void Pause() { playing = false; }

    Signal<> onComplete;

private:
    enum class Start { Created, Shown, Manual };

    void Apply(float progress);

    TweenClock clock{.seconds = 1};
    Start start = Start::Created;
    bool playing = false;
    bool destroyWhenDone = false;

    std::optional<Vec2> moveBy;
    std::optional<Vec2> scaleTo;
    std::optional<float> rotateBy;
    std::optional<float> fadeTo;
    std::optional<Color> colorTo;

    /// The part of `moveBy` that is applied now; others may move the object meanwhile.
    Vec2 moved{0};
    Vec3 firstScale{1};
    Vec3 firstAngles{0};
    Color firstColor;
};
