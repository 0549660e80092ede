#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Ref.h"
#include "engine/scene/Singleton.h"

/// Where a movement stands in its time: its delay, its pacing and its repeats.
struct TweenClock {
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool yoyo = false;
    double elapsed = 0;

    bool HasBegun() const;
    bool HasEnded() const;
    /// The eased share of the way.
    float Progress() const;
};

/// One running tween; `Tween` is the handle to it.
struct TweenState : Referable {
    Ref<const Referable> target;
    TweenClock clock;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    /// For a sequence.
    std::vector<Ref<TweenState>> parts;
    float lastAppendedAt = 0;

    void End();
};

/// Owns the running tweens and moves them on each frame.
class Tweens final : public Singleton<Tweens> {
public:
    TweenState& Add(const Referable& target, float seconds, std::function<void(float)> apply);
    void KillAll(const Referable& target);
    void Step(float seconds);
    int Count() const { return static_cast<int>(running.size()); }

private:
    std::vector<std::unique_ptr<TweenState>> running;
};
