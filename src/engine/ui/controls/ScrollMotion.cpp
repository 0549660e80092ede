#include "engine/ui/controls/ScrollMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace {

/// Rates are per second, of an exponential decay.
constexpr float kFrictionRate = 2.5F;
constexpr float kSpringRate = 16;
constexpr float kForgetRate = 20;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25F;
/// The share of a finger's first movement past an end that the content follows.
constexpr float kGive = 0.5F;

}  // namespace

void ScrollMotion::JumpTo(float target) {
    offsetAtGrab += target - offset;
    offset = offsetAtLastStep = target;
    velocity = 0;
}

void ScrollMotion::Grab() {
    JumpTo(offset);
    offsetAtGrab = offset;
    held = true;
}

void ScrollMotion::Pull(float distance, float range, float viewLength) {
    const float wanted = offsetAtGrab + distance;
    const float inside = std::clamp(wanted, std::min(offsetAtGrab, 0.0F), std::max(offsetAtGrab, range));
    const float beyond = (wanted - inside) * kGive;
    offset = inside + beyond / (1 + std::abs(beyond) / std::max(viewLength, 1.0F));
}

void ScrollMotion::Step(float seconds, float range) {
    if (seconds <= 0) return;
    const float end = std::clamp(offset, 0.0F, range);
    if (held) {
        velocity = Lerp((offset - offsetAtLastStep) / seconds, velocity, std::exp(-kForgetRate * seconds));
    } else if (offset != end) {
        // A critically damped spring, solved exactly so that a long frame cannot throw it off.
        const float beyond = offset - end;
        const float push = (velocity + kSpringRate * beyond) * seconds;
        const float decay = std::exp(-kSpringRate * seconds);
        const float left = (beyond + push) * decay;
        velocity = (velocity - kSpringRate * push) * decay;
        offset = end + left;
        if (left * beyond <= 0 || std::abs(left) < kRestingDistance) JumpTo(end);
    } else if (velocity != 0) {
        velocity = Speed() < kRestingSpeed ? 0 : velocity * std::exp(-kFrictionRate * seconds);
        offset += velocity * seconds;
    }
    offsetAtLastStep = offset;
}
