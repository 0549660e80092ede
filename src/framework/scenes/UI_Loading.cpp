/*
 * Shows one of two loading pictures, chosen by the first argument, and follows the load through
 * events. Progress events set the bar and the percentage; the completion event closes the panel
 * after a short delay.
 */
#include "framework/scenes/UI_Loading.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/UIManager.h"

namespace {
constexpr int kLetters = 7;
constexpr float kLetterInterval = 0.1F;
constexpr float kRoundPause = 0.5F;
constexpr float kJumpHeight = 10;
constexpr float kJumpSeconds = 0.3F;
constexpr float kCloseDelay = 0.3F;
}  // namespace

void UI_Loading::Enter() {
    sliderBar = Find<Image>("Bar");
    valueTxt = Find<Text>("valueTxt");
    const bool inGame = param.At<LOADING_TYPE>(0) == LOADING_TYPE::LOADING_IN;
    Find("LoadingStart").SetActive(!inGame);
    Find("LoadingIn").SetActive(inGame);
    if (inGame) StartRoutine(JumpLetters());
}

EventTable UI_Loading::CtorEvent() {
    return {{GameEvent::SCENE_LOAD_PROGRESS, [this](const Args& args) { ShowProgress(args.At<float>(0)); }},
            {GameEvent::SCENE_LOAD_COMPLETE, [](const Args&) {
                 // The delayed call captures nothing, so it does not depend on this panel still
                 // existing.
                 TimerManager::Instance().CreateDelayTimer(kCloseDelay,
                                                           [] { UIManager::Instance().CloseUI(LayerMenue::LOADING); });
             }}};
}

Routine UI_Loading::JumpLetters() {
    for (;;) {
        // A round takes 7 * 0.1 + 0.5 = 1.2 seconds and a jump 0.3, so neighbours overlap, but a
        // letter's own jumps do not.
        for (int number = 1; number <= kLetters; ++number) {
            co_await Seconds{kLetterInterval};
            SceneObject& letter = Find(fmt::format("TipsTxt_{}", number));
            Tween::JumpLocal(letter, letter.LocalPosition(), kJumpHeight + letter.LocalPosition().y, kJumpSeconds);
        }
        co_await Seconds{kRoundPause};
    }
}

void UI_Loading::ShowProgress(float share) {
    sliderBar->SetFill(share);
    // Rounds to the nearest whole percent: a share of 0.125 shows as 13%.
    valueTxt->SetText(fmt::format("{}%", std::lround(share * 100)));
}
