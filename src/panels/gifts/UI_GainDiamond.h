#pragma once

#include "framework/ui/UIBase.h"

class Text;
struct GlobalConfigData;

/// Offers a random gift of diamonds in return for a video.
class UI_GainDiamond final : public UIBase {
public:
    static void Describe(Bindings<UI_GainDiamond>& bind);

    void Init() override { SetLayer(LayerMenue::UI); }
    void Enter() override;

    void OnClickBtnGain();
    void OnClickBtnClose();

    /// The first gift at which the running total of the weights reaches `roll`; 0 when there is none.
    static int GiftFor(const GlobalConfigData& global, int roll);

private:
    void Grant();

    Ref<Text> txtReward;
};
