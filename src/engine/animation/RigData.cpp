/*
 * Computes what an animation does to a pose at a given time. `Apply` asks each curve for its
 * value, combines that with the skin's rest pose and overwrites the channel. Blending between two
 * finished poses is a separate step.
 */
#include "engine/animation/RigData.h"

#include <algorithm>

namespace {

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

/// Movement and scale are relative to the rest pose, so that one animation suits skins of any build.
float OnTopOf(float rest, BonePose::Channel channel, float value) {
    // The order of the channels matters here. A rest X of 10 with a key of 5 gives 15, and a rest
    // scale of 2 with a key of 1.5 gives 3; colours, layers and pictures replace the rest value.
    if (channel <= BonePose::Rotation) return rest + value;
    return channel <= BonePose::ScaleY ? rest * value : value;
}

}  // namespace

Affine2 BonePose::Placement() const {
    return Affine2::From({values[X], values[Y]}, values[Rotation], {values[ScaleX], values[ScaleY]});
}

void BonePose::BlendTowards(const BonePose& other, float weight) {
    for (int channel = X; channel < Layer; ++channel) {
        values[channel] = Lerp(values[channel], other.values[channel], weight);
    }
    values[Layer] = other.values[Layer];
    values[Picture] = other.values[Picture];
}

float RigCurve::ValueAt(float time) const {
    // The first key later than `time`. Of two keys at the same time the second therefore wins, and
    // the division below never meets a zero span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
    if (next == keys.begin()) return next->value;
    const RigKey& last = *(next - 1);
    if (next == keys.end() || !next->ease) return last.value;
    // With linear keys 10 at 0 s and 20 at 2 s, the time 0.5 is a quarter of the way and gives
    // 12.5.
    return Lerp(last.value, next->value, Eased(*next->ease, (time - last.time) / (next->time - last.time)));
}

void RigAnimation::Apply(float time, const RigPose& rest, RigPose& pose) const {
    for (const RigCurve& curve : curves) {
        pose[curve.bone].values[curve.channel] =
            OnTopOf(rest[curve.bone].values[curve.channel], curve.channel, curve.ValueAt(time));
    }
}

const RigSkin* RigData::FindSkin(std::string_view skinName) const {
    return FindNamed(skins, skinName);
}

const RigAnimation* RigData::FindAnimation(std::string_view animationName) const {
    return FindNamed(animations, animationName);
}
