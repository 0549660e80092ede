/*
 * Builds tweens from a getter, a setter and an end value, and arranges them into sequences.
 * Towards registers a function with Tweens, whose Step calls it each frame with the eased share of
 * the way. A sequence has no such function: its clock only spans its parts, which Tweens runs as
 * tweens of their own. An empty handle changes nothing.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <optional>

#include "engine/animation/Tweens.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace {

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// A point on a jump: the place on the straight way, and the share of that way.
struct Arc {
    Vec3 position{0};
    float share = 0;

    Arc operator+(const Arc& other) const { return {position + other.position, share + other.share}; }
    Arc operator-(const Arc& other) const { return {position - other.position, share - other.share}; }
    Arc operator*(float factor) const { return {position * factor, share * factor}; }
    // A parabola over the share: 0 at both ends, the full height at one half. Height 2 at share
    // 0.25 lifts by 4 * 2 * 0.25 * 0.75 = 1.5.
    Vec3 Lifted(float height) const { return position + Vec3{0, 4 * height * share * (1 - share), 0}; }
};

}  // namespace

Tween::Tween(TweenState& state) : state(state) {}

// `get` and `set` may hold the target by plain reference: a tween never runs once its target is gone.
template <class Value, class Get, class Set>
Tween Tween::Towards(const Referable& target, Value end, float seconds, Get get, Set set) {
    return Tween(Tweens::Instance().Add(target, seconds, [=, start = std::optional<Value>()](float t) mutable {
        // The first call comes when the delay is over, so a later part of a sequence starts from
        // where the earlier one left the value. At t = 1 the setter gets `end` itself, free of
        // Lerp's rounding.
        if (!start) start = get();
        set(t == 1 ? end : Lerp(*start, end, t));
    }));
}

Tween Tween::Move(SceneObject& o, Vec3 worldPosition, float seconds) {
    return Towards(
        o, worldPosition, seconds, [&o] { return o.Position(); }, [&o](Vec3 p) { o.SetPosition(p); });
}

Tween Tween::MoveY(SceneObject& o, float worldY, float seconds) {
    // The setter reads the position afresh and replaces y alone, so x and z can change meanwhile.
    return Towards(
        o, worldY, seconds, [&o] { return o.Position().y; },
        [&o](float y) { o.SetPosition(With(o.Position(), 1, y)); });
}

Tween Tween::MoveLocal(SceneObject& o, Vec3 position, float seconds) {
    return Towards(
        o, position, seconds, [&o] { return o.LocalPosition(); }, [&o](Vec3 p) { o.SetLocalPosition(p); });
}

Tween Tween::MoveLocalX(SceneObject& o, float x, float seconds) {
    return Towards(
        o, x, seconds, [&o] { return o.LocalPosition().x; },
        [&o](float v) { o.SetLocalPosition(With(o.LocalPosition(), 0, v)); });
}

Tween Tween::MoveLocalY(SceneObject& o, float y, float seconds) {
    return Towards(
        o, y, seconds, [&o] { return o.LocalPosition().y; },
        [&o](float v) { o.SetLocalPosition(With(o.LocalPosition(), 1, v)); });
}

Tween Tween::Jump(SceneObject& o, Vec3 worldPosition, float height, float seconds) {
    const auto set = [&o, height](const Arc& arc) { o.SetPosition(arc.Lifted(height)); };
    // The share runs from 0 to 1. Linear pacing puts the top of the arc at half the time; the
    // default ease would reach it sooner.
    return Towards(
               o, Arc{worldPosition, 1}, seconds, [&o] { return Arc{o.Position()}; }, set)
        .SetEase(Ease::Linear);
}

Tween Tween::JumpLocal(SceneObject& o, Vec3 position, float height, float seconds) {
    const auto set = [&o, height](const Arc& arc) { o.SetLocalPosition(arc.Lifted(height)); };
    return Towards(
               o, Arc{position, 1}, seconds, [&o] { return Arc{o.LocalPosition()}; }, set)
        .SetEase(Ease::Linear);
}

Tween Tween::Scale(SceneObject& o, Vec3 scale, float seconds) {
    return Towards(
        o, scale, seconds, [&o] { return o.Scale(); }, [&o](Vec3 s) { o.SetScale(s); });
}

Tween Tween::Rotate(SceneObject& o, Vec3 angles, float seconds) {
    return Towards(
        o, angles, seconds, [&o] { return o.Angles(); }, [&o](Vec3 a) { o.SetAngles(a); });
}

Tween Tween::Fade(Drawable& d, float alpha, float seconds) {
    return Towards(
        d, alpha, seconds, [&d] { return d.color.a; }, [&d](float a) { d.color.a = a; });
}

Tween Tween::Number(const Referable& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Towards(
        owner, to, seconds, [from] { return from; }, std::move(apply));
}

Tween Tween::Sequence(const Referable& owner) {
    // With a length of 0 it would complete in the next Step, so its parts must be in place by
    // then.
    return Tween(Tweens::Instance().Add(owner, 0, nullptr));
}

Tween Tween::Append(const Tween& part) const {
    // The length so far is where the new part starts. Appended parts of 1 and 2 seconds start at 0
    // and 1, and a part joined next starts at 1 too.
    if (state) state->lastAppendedAt = state->clock.seconds;
    return Join(part);
}

Tween Tween::Join(const Tween& part) const {
    return Insert(state ? state->lastAppendedAt : 0, part);
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    if (!state || !part.state) return *this;
    const TweenClock& clock = part.state->clock;
    // `clock` refers to the part's live clock, so the end must be worked out before SetDelay
    // changes it.
    const float end = atSeconds + clock.delay + clock.seconds;
    // The part's delay has to hold the whole wait: a sequence delay of 0.5, a place at 1 and its
    // own 0.2 make 1.7.
    part.SetDelay(state->clock.delay + atSeconds + clock.delay);
    state->clock.seconds = std::max(state->clock.seconds, end);
    state->parts.push_back(part.state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (state) state->clock.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (!state) return *this;
    for (const Ref<TweenState>& part : state->parts) {
        // Part delays include the sequence's, so they shift by the difference: a change from 0 to
        // 2 turns 1.5 into 3.5. This needs the old delay, which is overwritten only after the
        // loop.
        if (part) Tween(*part).SetDelay(part->clock.delay + seconds - state->clock.delay);
    }
    state->clock.delay = seconds;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (state) state->onComplete = std::move(action);
    return *this;
}

void Tween::Kill() const {
    if (state) state->End();
}

void Tween::KillAll(const Referable& target) {
    Tweens::Instance().KillAll(target);
}
