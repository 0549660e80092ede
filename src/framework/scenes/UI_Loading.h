#pragma once

#include "framework/ui/UIBase.h"

class Image;
class Text;

/// The title picture at start-up, or the jumping letters between museum and expedition.
enum class LOADING_TYPE { LOADING_IN, LOADING_START };

/// Covers the screen during a scene change and shows its progress. Opened with a `LOADING_TYPE`.
class UI_Loading final : public UIBase {
public:
    void Init() override { SetLayer(LayerMenue::LOADING); }
    void Enter() override;
    EventTable CtorEvent() override;

private:
    Routine JumpLetters();
    void ShowProgress(float share);

    Ref<Image> sliderBar;
    Ref<Text> valueTxt;
};
