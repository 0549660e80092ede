#pragma once

#include "framework/ui/UIBase.h"

class Image;
class Text;

/// The result card of a placement, which a tap anywhere dismisses. It is opened with the exhibit's record and row, and
/// with how its income and its influence compare with those of the exhibit that it replaced.
class UI_BuildSuccess final : public UIBase {
public:
    static void Describe(Bindings<UI_BuildSuccess>& bind);
    void Init() override;
    void Enter() override;

    /// Each takes a comparison code of `ExhibitionCardItem`.
    void ShowConImg(int code) const;
    void ShowInfulenceImg(int code) const;

private:
    void InitComponent();
    void OnClickMask();

    Ref<Image> ExhibitsSprite;
    Ref<Text> NameText, LevelText, Income1Text, AddIncomeText1;
    Ref<SceneObject> CoinObj, InfulenceObj;
};
