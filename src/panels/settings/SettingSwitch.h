#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

class Image;

/// The look of an on and off switch: a track that lights up, and a knob that slides along it.
class SettingSwitch final : public Component {
public:
    static void Describe(Bindings<SettingSwitch>& bind);

    void Show(bool on) const;
    /// The track changes at once, and the knob follows.
    Tween Slide(bool on) const;

private:
    Ref<Image> background;
    Ref<SceneObject> knob;
};
