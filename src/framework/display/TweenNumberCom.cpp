/*
 * Plays a short animation of a number on its own object and then destroys that object, so each
 * instance serves for one number.
 */
#include "framework/display/TweenNumberCom.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kRise = 50;
constexpr float kRiseSeconds = 0.2F;
constexpr float kWobbleAt = 0.3F;
constexpr float kWobbleSeconds = 0.1F;
}  // namespace

void TweenNumberCom::TweenJump(int content) {
    SceneObject& label = Object();
    label.Get<Text>().SetText(std::to_string(content));
    // Insert takes a time from the start of the sequence: the rise ends at 0.2 seconds, the
    // scaling runs from 0.3 to 0.4, and Release follows.
    Tween::Sequence(*this)
        .Append(Tween::MoveY(label, label.Position().y + kRise, kRiseSeconds))
        .Insert(kWobbleAt, Tween::Scale(label, 1.3F, kWobbleSeconds))
        .Insert(kWobbleAt, Tween::Scale(label, 0.8F, kWobbleSeconds))
        .OnComplete([this] { Release(); });
}

void TweenNumberCom::Release() {
    Object().Destroy();
}
