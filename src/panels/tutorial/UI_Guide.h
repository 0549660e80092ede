#pragma once

#include <vector>

#include "framework/ui/UIBase.h"
#include "museum/Tutorial.h"

class Rig;
class Text;
struct GuideConfigData;

/// The tutorial overlay. It shows the rows of the Guide table one after another: a tip and, as the row asks, a blocker
/// that darkens the game, a pointing hand, and a proxy, its own copy of the one button or card that matters. A tapped
/// proxy does what the real thing would.
class UI_Guide final : public UIBase, public Tutorial {
public:
    static void Describe(Bindings<UI_Guide>& bind);
    void Init() override;
    /// Takes the id of the step to show.
    void Enter() override;

    void OnClickBtnClickGuide() override;
    SceneObject* GetObj(std::string_view name) const override;
    int GetmGuideId() const override;
    bool IsShow() const override;
    void figureSetmessage(const CharacterConfigData& data) override;

    /// The blocker's tap.
    void OnClickBtnClose();

    // The proxies' taps (UI_GuideProxies.cpp). One whose real panel is not open does nothing.
    void BackButton1OnClick();
    void exhibitOnclick();
    void TihuanButtonOnclick();
    void BackButton2OnClick();
    void ExcavateBtn0nClick();
    void Button_1onClick();
    void configurationBtn();
    void wajuestartOnClick();
    void ShaiziOnClick();
    void ExplorerBtnOnClick();
    void UpgradeBtnOnClick();
    void TreasureSeeBtnOnClick();
    void LevelupBtnOnClick();
    void LevelButton0nClick();

private:
    static void DescribeProxies(Bindings<UI_Guide>& bind);

    void GuideEnter();
    /// Shows the current step in the way that its `NewType` stands for.
    void Type(int type);
    void PanrtSetFalse();
    void PointHand() const;
    SceneObject& Proxy(std::string_view name) const;

    /// Calls a handler of the open panel of its class, and goes on to the next step.
    template <class Panel, class Handler>
    void Forward(Handler Panel::*handler, Callback<> atNextStep = nullptr);
    /// What writes `tipString` on a proxy.
    Callback<> ShowTipOn(std::string proxy);

    Ref<SceneObject> mObjBg;
    Ref<SceneObject> mTranTipsPanel;
    Ref<Text> mTxtContent;
    Ref<Rig> mSkeletonClick;
    /// Says that a tap anywhere goes on.
    Ref<SceneObject> tipTextGame;
    /// The parent of the proxies.
    Ref<SceneObject> Panrt;

    const GuideConfigData* mGuideConfig = nullptr;
    std::vector<Ref<SceneObject>> GameList;
    /// Run once, by the next step that shows a proxy to be read.
    Callback<> newAction;
};
