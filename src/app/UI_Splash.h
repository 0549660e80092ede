#pragma once

#include "engine/scene/Component.h"

class Image;

/// Fades the logo in and out, and then enters the game.
class UI_Splash final : public Component {
public:
    enum class FadeStatus { FadeIn, FadeWait, FadeOut };

    static void Describe(Bindings<UI_Splash>& bind);
    void OnStart() override;
    void OnFrame() override;

private:
    FadeStatus mStatus = FadeStatus::FadeIn;
    /// Alpha per second.
    float FadeSpeed = 0.3F;
    float WaitTime = 0.5F;
    float mAlpha = 0;
    Ref<Image> m_LogoImg;
};
