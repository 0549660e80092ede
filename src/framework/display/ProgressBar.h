#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// Shows a share by scaling an image, and as a percentage.
class ProgressBar final : public Component {
public:
    enum class MoveDir { Horizontal, Vertical };

    static void Describe(Bindings<ProgressBar>& bind);
    void OnCreated() override { SetValue(m_Value); }

    float Value() const { return m_Value; }
    /// The bar stops at its ends; the percentage does not.
    void SetValue(float value);

    bool IsShowTxt = false;

private:
    Ref<Image> m_ImgFill;
    Ref<Text> m_TxtValue;
    MoveDir m_MoveDir = MoveDir::Horizontal;
    float m_Value = 0;
};
