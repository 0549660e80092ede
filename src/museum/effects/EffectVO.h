#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/Callback.h"

/// The parameters of one use of an effect.
struct EffectVO {
    /// The template, and the animation that its rig plays.
    std::string SourceName;
    std::string AniName;
    bool Loop = false;
    Vec3 StartVector{0};
    /// In seconds; with 0 or less it plays until it is ended.
    float LifeTime = 0;
    /// Told at the end whether the effect arrived, or ran out of time.
    Callback<bool> ArriveCallback;
};
