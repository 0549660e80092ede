#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/display/Layers.h"

class Rig;
struct RigEvent;

/// Base of everything that plays a rig in a scene. The rig is on its object or below it.
class AnimatedActor : public Component {
public:
    AnimatedActor();
    ~AnimatedActor() override;

    /// Finds the rig. Without one, `PlayAnimation` does nothing and the other operations fail.
    virtual void Init();

    /// Starts an animation at normal speed, unless it is the current one already. A `mixDuration` of 0 keeps the rig's.
    void PlayAnimation(int trackIndex, std::string_view state, bool loop, std::function<void()> onComplete = {},
                       float mixDuration = 0);
    void AddAnimation(int trackIndex, std::string_view state, bool loop, float delay = 0);
    void AddEmptyAnimation(int trackIndex, float mixDuration, float delay);
    void StopAnimation();
    bool HaveAnimation(std::string_view state) const;

    /// The art faces left; true mirrors it to face right.
    void SetScaleX(bool isScale);
    void SetSortLayer(int layerDelta, LayerSetType type);
    int GetSortLayer() const;
    float TimeScale() const;
    void SetTimeScale(float scale);
    void ChangeSkin(std::string_view skinName);

    /// From now on, calls back whenever any animation completes, or passes one of its events.
    void AddCompleteEvent(std::function<void()> callback);
    void AddEventLisener(std::function<void(const RigEvent&)> callback);

    /// Half the width and half the height of the current pose, in world units.
    Vec2 GetCenterPosXY() const;
    Rig* GetAnimationPlayer() const;

private:
    Ref<Rig> p_anim;
};
