/*
 * Plays, pauses and ends a visual effect made of drawables, particles, flipbooks, a trail and
 * perhaps a rig. `OnCreated` gathers the parts once, and the other methods act on those lists. An
 * effect ends when its lifetime runs out or when `EffectEnd` is called, which reports the outcome
 * and then has the manager remove it.
 */
#include "museum/effects/BaseEffect.h"

#include "engine/animation/Rig.h"
#include "engine/scene/World.h"
#include "museum/effects/EffectManager.h"

namespace {

/// The trail waits this long, so that it draws no streak from where the effect was before.
constexpr float kTrailDelay = 0.05F;
// Long enough that the trail does not visibly fade during a pause.
constexpr float kFrozenTrailSeconds = 9999999;

template <class T>
std::vector<Ref<T>> Gather(SceneObject& root) {
    // The raw pointers become `Ref`s, which test as empty once their part is destroyed.
    const std::vector<T*> found = root.AllBelow<T>();
    return {found.begin(), found.end()};
}

/// Passes over parts that have destroyed themselves.
template <class T, class Action>
void ForEach(const std::vector<Ref<T>>& parts, Action action) {
    for (const Ref<T>& part : parts) {
        if (part) action(*part);
    }
}

}  // namespace

void BaseEffect::OnCreated() {
    Init();
    tr = Object().FirstBelow<Trail>();
    // Remembers the trail's own duration, because `Stop` and `Pause` overwrite the live value.
    if (tr) tr_time = tr->seconds;
    rlst = Gather<Drawable>(Object());
    clst = Gather<Particles>(Object());
    alst = Gather<Flipbook>(Object());
}

void BaseEffect::OnFrame() {
    // A lifetime of 0 or less means no time limit, so such an effect lasts until code ends it.
    if (!isActive || isPause || EffectInfo.LifeTime <= 0) return;
    // With a lifetime of 2 and a start at 10, the effect ends on the first frame after 12,
    // reported as not arrived.
    if (World::Current().Time().now - startedAt > EffectInfo.LifeTime) EffectEnd(false);
}

void BaseEffect::Play() {
    // `EffectInfo` must be filled in before this call, which reads the position, animation name
    // and loop flag from it.
    Object().SetPosition(EffectInfo.StartVector);
    isActive = true;
    startedAt = World::Current().Time().now;
    ForEach(rlst, [](Drawable& part) { part.SetEnabled(true); });
    ForEach(clst, [](Particles& part) { part.Play(); });
    ForEach(alst, [](Flipbook& part) { part.Play(); });
    if (Rig* rig = GetAnimationPlayer()) rig->Play(EffectInfo.AniName, EffectInfo.Loop);
    After(kTrailDelay, [this] { ResetTrail(); });
}

void BaseEffect::Stop() {
    isActive = false;
    StopRoutines();
    ForEach(clst, [](Particles& part) { part.Stop(); });
    ForEach(alst, [](Flipbook& part) { part.Stop(); });
    // Particles that are in the air live out their time.
    ForEach(rlst, [](Drawable& part) {
        // Disabling a particle object's drawable would make its remaining particles vanish at
        // once.
        if (!part.Object().TryGet<Particles>()) part.SetEnabled(false);
    });
    // The negative duration marks the trail as switched off until `ResetTrail` restores it.
    if (tr) tr->seconds = -tr_time;
}

void BaseEffect::Pause(bool pause) {
    isPause = pause;
    ForEach(clst, [pause](Particles& part) { part.SetPaused(pause); });
    ForEach(alst, [pause](Flipbook& part) { pause ? part.Stop() : part.Play(); });
    if (tr) tr->seconds = pause ? kFrozenTrailSeconds : tr_time;
}

void BaseEffect::EffectEnd(bool isArrive) {
    isActive = false;
    // The copy keeps the callback alive during the call, even if it changes `EffectInfo`.
    if (const Callback<bool> callback = EffectInfo.ArriveCallback) callback(isArrive);
    Destroy();
}

void BaseEffect::Destroy() {
    Stop();
    // The manager is given this object's parent, not the object itself.
    EffectManager::Instance().RemoveEffect(Object().Parent());
}

void BaseEffect::ResetTrail() {
    // Only a stopped trail is restored, so a pause during the delay keeps its frozen duration.
    if (tr && tr->seconds < 0) tr->seconds = tr_time;
}
