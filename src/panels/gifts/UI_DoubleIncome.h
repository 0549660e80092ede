#pragma once

#include "framework/ui/UIBase.h"

class Text;

/// Offers a spell of doubled income in return for a video.
class UI_DoubleIncome final : public UIBase {
public:
    static void Describe(Bindings<UI_DoubleIncome>& bind);

    void Init() override { SetLayer(LayerMenue::UI); }
    void Enter() override;

    void OnClickBtnClose();
    void OnClickBtnDouble();

private:
    void Grant();

    Ref<Text> mTxtLastTime;
};
