#pragma once

#include "framework/ui/CurrencyBar.h"
#include "framework/ui/UIBase.h"

class PlayerModule;
class Slider;
class Text;
class Motion;

/// The bar along the top of the museum: its level, the gold and the diamonds. It opens the level-up panel once the
/// level's bar is full and no tutorial is in the way.
class MoneyBar final : public UIBase, public CurrencyBar {
public:
    static void Describe(Bindings<MoneyBar>& bind);

    void OnShown() override;
    void Init() override;
    EventTable CtorEvent() override;
    void MainUpdate() override;

    void OnReset() override;
    void ShakeIcon(ePlayerItem inType) override;
    Vec3 GetGoldIconPosition() const override { return mTranGold->Position(); }
    Vec3 GetDiamondIconPosition() const override { return mTranDiamond->Position(); }
    Vec3 GetGoldTextPosition() const override;
    Vec3 GetDiamondTextPosition() const override;

    void goldShakeEnd() { mTranGold->SetScale(1); }
    void diamondShakeEnd() { mTranDiamond->SetScale(1); }
    void onClickLvlBar();
    void onClickAdsDiamond();
    void Close() { Hide(); }

private:
    bool IsLevelUpDue() const;
    bool MustLevelUpWait() const;
    void OfferLevelUp();
    void ShowLevel();

    Ref<SceneObject> mDiamondGroup;
    Ref<SceneObject> mGoldGroup;
    Ref<SceneObject> mTranDiamond;
    Ref<SceneObject> mTranGold;
    Ref<Motion> tweenDiamondIcon;
    Ref<Motion> tweenGoldIcon;
    Ref<Text> mTxtOwnDiamond;
    Ref<Text> mTxtOwnGold;
    Ref<Slider> mSliderLvl;
    Ref<Motion> tweenSliderLvl;
    Ref<Text> mTxtLvl;
    Ref<Text> mTxtProgress;
    Ref<SceneObject> mObjSkeSlider;
    PlayerModule* mPlayerModule = nullptr;

    bool justShown = false;
    bool levelUpWaiting = false;
};
