/*
 * Starts analytics after a short delay and answers video requests with a notice. OfferVideo packs
 * its two outcomes and their event ids into the three callbacks that ShowBasedVideo stores, and
 * each new request replaces those of the one before.
 */
#include "framework/adverts/SDKManager.h"

#include "engine/core/Log.h"
#include "engine/services/Localisation.h"
#include "framework/adverts/BrennixMobile.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/TipManager.h"

namespace {
constexpr float kBackEndDelay = 0.5F;
}

void SDKManager::Init() {
    TimerManager::Instance().CreateDelayTimer(kBackEndDelay, [] {
        // The settings are read when the timer fires, not when Init is called.
        const BrennixMobileContent settings = BrennixMobileContent::Load();
        BrennixMobile::InitializeSdk(settings.FacebookAppid, "", settings.UmengAppid);
    });
}

void SDKManager::LoadRewardVideo() {
    Log::Info("=================>加载激励视频《====================");
}

bool SDKManager::ShowBasedVideo(RewardHandler rewardCallback, FailureHandler loadFailedCallback,
                                CloseHandler closeCallback) {
    LoadFailedCallback = std::move(loadFailedCallback);
    RewardCallback = std::move(rewardCallback);
    ClosedAdCallBack = std::move(closeCallback);
    return ShowVideo();
}

bool SDKManager::ShowVideo() {
    TipManager::Instance().ShowMsg(Localised("str_ads_is_coming"));
    return true;
}

bool SDKManager::OfferVideo(const VideoEvents& events, const Callback<>& onReward, const Callback<>& onNoReward) {
    // Makes a callback that runs the action, if there is one, and then logs the event. Taking any
    // arguments lets it fit all three handler types, whose parameters differ. The action is
    // captured by copy, because the caller's reference may be gone by the time the callback runs.
    const auto ending = [](const Callback<>& action, EventId event) {
        return [action, event](const auto&...) {
            if (action) action();
            LogEvent(event);
        };
    };
    const bool accepted = ShowBasedVideo(ending(onReward, events.succeed), ending(onNoReward, events.defeat),
                                         ending(onNoReward, events.close));
    // The click is logged after the request and only if it was accepted.
    if (accepted) LogEvent(events.click);
    return accepted;
}
