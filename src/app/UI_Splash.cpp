/*
 * Runs the logo through three states, one step a frame, and writes the resulting alpha to the
 * image. When the logo has faded out, it removes itself and hands over to Main::Init.
 */
#include "app/UI_Splash.h"

#include "app/Main.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace {
/// The wait counts from this many seconds after the program started.
constexpr float mFadeInFinishedTime = 2;
}  // namespace

void UI_Splash::Describe(Bindings<UI_Splash>& bind) {
    bind.Field("FadeSpeed", &UI_Splash::FadeSpeed);
    bind.Field("WaitTime", &UI_Splash::WaitTime);
}

void UI_Splash::OnStart() {
    m_LogoImg = Object().FirstBelow<Image>();
}

void UI_Splash::OnFrame() {
    switch (mStatus) {
        case FadeStatus::FadeIn:
            mAlpha += FadeSpeed * FrameSeconds();
            if (mAlpha >= 1) mStatus = FadeStatus::FadeWait;
            break;
        case FadeStatus::FadeWait:
            // Measured from the program's start, not from the end of the fade-in: with the default
            // WaitTime the mark is 2 + 0.5 = 2.5 seconds.
            if (World::Current().Time().now > mFadeInFinishedTime + WaitTime) mStatus = FadeStatus::FadeOut;
            break;
        case FadeStatus::FadeOut:
            mAlpha -= FadeSpeed * FrameSeconds();
            if (mAlpha <= 0) {
                Object().Destroy();
                // Init sets isInGame, so from here on quitting stamps the offline time.
                Main::Instance().Init();
            }
            break;
    }
    m_LogoImg->color = Color::White().WithAlpha(mAlpha);
}
