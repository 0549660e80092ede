#pragma once

#include "framework/ui/UIBase.h"

class Text;

/// The gold reward behind a full level bar: plain, or multiplied for a video. It does not raise the level.
class UI_LvlUpGrade final : public UIBase {
public:
    static void Describe(Bindings<UI_LvlUpGrade>& bind);
    void Init() override;
    void Enter() override;

    void OnClickBtnBack();
    void OnClickBtnDouble();
    /// Pays and closes.
    void doVideoSuc(bool isDouble);

private:
    Ref<Text> oldText, newText, rewardText, btnText;
    Ref<SceneObject> mObjFree, mObjAds;
    /// The multiplied reward needs no video.
    bool mIsFree = false;
};
