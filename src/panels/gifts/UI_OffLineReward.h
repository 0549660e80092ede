#pragma once

#include <cstdint>

#include "engine/scene/Singleton.h"
#include "framework/ui/UIBase.h"

class Text;

/// Shows the gold that the museum took while the game was closed and pays it, or a multiple of it for a video. Once
/// shown, the gold is the player's, however the panel ends.
class UI_OffLineReward final : public UIBase {
public:
    static void Describe(Bindings<UI_OffLineReward>& bind);

    /// For the first main screen of a run, after an absence of a minute or more: opens the panel as soon as neither
    /// the tutorial nor another panel is in the way.
    static void OfferOver(UIBase& mainScreen);
    /// The first main screen of this run has had its turn.
    inline static PerWorld<bool> wasOffered{false};

    void Init() override { SetLayer(LayerMenue::UI); }
    void Enter() override;
    void Release() override;
    void OnQuit() override { PayUnclaimed(); }

    void OnClickBtnBack();
    void OnClickBtnDouble();

private:
    void Claim(int rate);
    void PayUnclaimed();

    Ref<Text> textRewardCount;
    Ref<Text> textBtnXn;
    /// 0 once it is paid.
    std::int64_t rewardCount = 0;
};
