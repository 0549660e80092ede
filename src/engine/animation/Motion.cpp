/*
 * Drives an object's offset, scale, angle and colour from a clock. The starting values are
 * captured once on creation, so a replay begins from them and not from where the last run ended.
 * Every animated frame advances the clock and passes its progress to Apply, which touches only the
 * properties that have a target.
 */
#include "engine/animation/Motion.h"

#include "engine/render/Drawable.h"
#include "engine/render/ViewModifiers.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

void Motion::Describe(Bindings<Motion>& bind) {
    // The timing values sit inside `clock`, so they are reached through a pointer to a member of
    // TweenClock.
    const auto timing = [&bind](std::string_view name, auto member) {
        bind.Custom(name, [member](Motion& self, const LayoutValue& value) { Read(value, self.clock.*member); });
    };
    timing("seconds", &TweenClock::seconds);
    timing("delay", &TweenClock::delay);
    timing("ease", &TweenClock::ease);
    timing("loops", &TweenClock::loops);
    timing("yoyo", &TweenClock::yoyo);
    bind.Choice("start", &Motion::start, {"created", "shown", "manual"});
    bind.Field("moveBy", &Motion::moveBy);
    bind.Field("scaleTo", &Motion::scaleTo);
    bind.Field("rotateBy", &Motion::rotateBy);
    bind.Field("fadeTo", &Motion::fadeTo);
    bind.Field("colorTo", &Motion::colorTo);
    bind.Field("destroyWhenDone", &Motion::destroyWhenDone);
    bind.Event("onComplete", &Motion::onComplete);
}

void Motion::OnCreated() {
    firstScale = Object().Scale();
    firstAngles = Object().Angles();
    if (const auto* drawable = Object().TryGet<Drawable>()) firstColor = drawable->color;
    // A group's alpha takes precedence over the drawable's, the same choice that Apply makes when
    // it fades.
    if (const auto* group = Object().TryGet<Opacity>()) firstColor.a = group->alpha;
    playing = start == Start::Created;
}

void Motion::OnShown() {
    if (start == Start::Shown) Restart();
}

void Motion::OnAnimate() {
    if (!playing) return;
    clock.elapsed += FrameSeconds();
    // Applied before the check for the end, so the last frame's progress is still shown.
    if (clock.HasBegun()) Apply(clock.Progress());
    if (!clock.HasEnded()) return;
    // Cleared before the handlers run, so that a Restart from `onComplete` stays in force.
    playing = false;
    if (destroyWhenDone) Object().Destroy();
    onComplete();
}

void Motion::Restart() {
    clock.elapsed = 0;
    playing = true;
    // Puts the object back at once, even when a delay comes first; the offset loses whatever
    // `moved` still holds.
    Apply(0);
}

void Motion::Apply(float progress) {
    SceneObject& object = Object();
    if (moveBy) {
        // Only the difference is added, which preserves movement from elsewhere: with `moveBy` x =
        // 100 and 40 applied, progress 0.6 adds 20.
        const Vec2 now = *moveBy * progress;
        object.SetOffset(object.Offset() + Vec3{now - moved, 0});
        moved = now;
    }
    if (scaleTo) object.SetScale(Lerp(firstScale, Vec3{*scaleTo, firstScale.z}, progress));
    if (rotateBy) object.SetAngles(firstAngles + Vec3{0, 0, *rotateBy * progress});
    if (colorTo) object.Get<Drawable>().color = Lerp(firstColor, *colorTo, progress);
    // Comes after the colour, whose blend also writes alpha; without a group, the fade has the
    // last word.
    if (fadeTo) {
        auto* group = object.TryGet<Opacity>();
        (group ? group->alpha : object.Get<Drawable>().color.a) = Lerp(firstColor.a, *fadeTo, progress);
    }
}
