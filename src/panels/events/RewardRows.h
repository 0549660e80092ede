#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "museum/events/EffectInfo.h"

/// Lists the rewards of an outcome or a box. Its child k holds the rows for k + 1 rewards, and a row holds a frame, an
/// icon and a text. It takes the height of the group that it shows, and its dialog grows with it.
class RewardRows final : public Component {
public:
    static void Describe(Bindings<RewardRows>& bind);

    /// An unknown item, or more rewards than there is a group for, is an error.
    void Show(const std::vector<EffectInfo>& rewards);

private:
    void SetHeight(float height);

    Ref<SceneObject> dialog;
    float rowHeight = 0;
};
