#pragma once

#include <vector>

#include "engine/animation/Flipbook.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Trail.h"
#include "museum/actors/AnimatedActor.h"
#include "museum/effects/EffectVO.h"

/// Plays, pauses and stops all the particles, flipbooks, the trail and the rig of one effect together.
class BaseEffect : public AnimatedActor {
public:
    void OnCreated() override;
    void OnFrame() override;

    virtual void Play();
    void Stop();
    /// Paused time counts towards its life, but it does not end while it is paused.
    void Pause(bool pause);
    /// Reports to the effect's callback, and destroys it.
    void EffectEnd(bool isArrive);
    /// Stops it and hands its holder back to the manager.
    void Destroy();
    void ResetTrail();

    EffectVO EffectInfo;

private:
    bool isActive = false;
    bool isPause = false;
    double startedAt = 0;
    Ref<Trail> tr;
    /// The trail's length as it was authored.
    float tr_time = 0;
    std::vector<Ref<Drawable>> rlst;
    std::vector<Ref<Particles>> clst;
    std::vector<Ref<Flipbook>> alst;
};
