/*
 * Wraps the rig that `Init` finds, so that actors and effects can play, queue and adjust
 * animations without handling it themselves. `Init` must run before the other operations, which
 * all go through the stored reference.
 */
#include "museum/actors/AnimatedActor.h"

#include "engine/animation/Rig.h"
#include "engine/scene/SceneObject.h"

AnimatedActor::AnimatedActor() = default;
AnimatedActor::~AnimatedActor() = default;

void AnimatedActor::Init() {
    p_anim = Object().FirstBelow<Rig>();
}

void AnimatedActor::PlayAnimation(int trackIndex, std::string_view state, bool loop, std::function<void()> onComplete,
                                  float mixDuration) {
    // When the animation is already current, the whole request is dropped, including its
    // `onComplete` and `mixDuration`. Callers may therefore repeat it every frame without
    // restarting the animation.
    if (!p_anim || p_anim->CurrentAnimation() == state) return;
    // Starting an animation undoes an earlier `SetTimeScale`, so a special speed must be set after
    // this call.
    p_anim->SetTimeScale(1);
    RigEntry& entry = p_anim->Play(state, loop, trackIndex);
    if (mixDuration != 0) entry.mix = mixDuration;
    entry.onComplete = std::move(onComplete);
}

void AnimatedActor::AddAnimation(int trackIndex, std::string_view state, bool loop, float delay) {
    // The speed returns to normal at once, not when the queued animation begins.
    p_anim->SetTimeScale(1);
    p_anim->Queue(state, loop, delay, trackIndex);
}

void AnimatedActor::AddEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    p_anim->QueueEmpty(mixDuration, delay, trackIndex);
}

void AnimatedActor::StopAnimation() {
    p_anim->ClearTracks();
}

bool AnimatedActor::HaveAnimation(std::string_view state) const {
    return p_anim->HasAnimation(state);
}

void AnimatedActor::SetScaleX(bool isScale) {
    p_anim->mirrored = isScale;
}

void AnimatedActor::SetSortLayer(int layerDelta, LayerSetType type) {
    // With an order of 5 and a delta of 2, `INCRASE` gives 7; any other type gives 2.
    p_anim->order = layerDelta + (type == LayerSetType::INCRASE ? p_anim->order : 0);
}

int AnimatedActor::GetSortLayer() const {
    return p_anim->order;
}

float AnimatedActor::TimeScale() const {
    return p_anim->TimeScale();
}

void AnimatedActor::SetTimeScale(float scale) {
    p_anim->SetTimeScale(scale);
}

void AnimatedActor::ChangeSkin(std::string_view skinName) {
    p_anim->SetSkin(skinName);
}

void AnimatedActor::AddCompleteEvent(std::function<void()> callback) {
    // Callbacks add up, so registering the same one twice makes it run twice.
    p_anim->onComplete.Add(std::move(callback));
}

void AnimatedActor::AddEventLisener(std::function<void(const RigEvent&)> callback) {
    p_anim->onEvent.Add(std::move(callback));
}

Vec2 AnimatedActor::GetCenterPosXY() const {
    const Affine& placement = p_anim->Object().ToWorld();
    // The lengths of the axes give the scale without its sign, so a flipped or rotated object
    // still has a positive size.
    const Vec2 scale{Length(placement.x), Length(placement.y)};
    // The 2 halves the size. If 100 rig units made one world unit, a width of 300 at scale 0.5
    // would give 0.75.
    return p_anim->Bounds().Size() * scale / (2 * Drawable::kUnitsPerWorldUnit);
}

Rig* AnimatedActor::GetAnimationPlayer() const {
    return p_anim.Get();
}
