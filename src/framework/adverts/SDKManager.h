#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ComponentSingleton.h"
#include "framework/Callback.h"
#include "framework/adverts/EventId.h"

/// The door to analytics and rewarded videos. No advert service stands behind it: a request shows a notice, and its
/// callbacks are kept but never called, so nothing behind a video is granted.
class SDKManager final : public ComponentSingleton<SDKManager> {
public:
    using RewardHandler = Callback<const std::string&, const std::string&, float>;
    using FailureHandler = Callback<const std::string&, const std::string&>;
    using CloseHandler = Callback<const std::string&>;

    /// Starts the analytics back end shortly.
    void Init();

    /// The game's own events go nowhere.
    static void LogEvent(EventId /*eventId*/, std::string_view /*dicKey*/ = "EventKey",
                         std::string_view /*dicV*/ = "EventValue") {}

    static bool IsRewardVideoLoad() { return true; }
    static void LoadRewardVideo();

    /// Tells whether the request was accepted, which it always is.
    bool ShowBasedVideo(RewardHandler rewardCallback, FailureHandler loadFailedCallback, CloseHandler closeCallback);
    static bool ShowVideo();

    /// The events that one kind of video offer reports.
    struct VideoEvents {
        EventId click;
        EventId succeed;
        EventId close;
        EventId defeat;
    };

    /// Asks for a video and reports each way that it can end. `onNoReward` runs after a failure or a close.
    /// The callbacks are kept beyond the caller's life: wrap them in `WhileAlive`.
    bool OfferVideo(const VideoEvents& events, const Callback<>& onReward, const Callback<>& onNoReward = nullptr);

    /// Those of the latest request.
    FailureHandler LoadFailedCallback;
    RewardHandler RewardCallback;
    CloseHandler ClosedAdCallBack;
};
