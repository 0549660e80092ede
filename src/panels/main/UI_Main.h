#pragma once

#include "framework/ui/UIBase.h"
#include "panels/main/RigPool.h"

class Barrage;
class Countdown;
class DoubleIncomeOffer;
class FlyingBonus;
class PlayerModule;
class UpgradeBar;

/// The museum's standing screen: the two levels that gold buys, the buttons that lead to every other panel with their
/// red dots, and the offers that come and go.
class UI_Main final : public UIBase {
public:
    static void Describe(Bindings<UI_Main>& bind);

    void Init() override;
    void Enter() override;
    EventTable CtorEvent() override;
    void MainUpdate() override;
    void Release() override;

    void RefreshShowData();
    void OnResetBtnHire();

    // The two bars (UI_MainBars.cpp).
    void OnResetPrice(bool needUpdateSlider);
    void OnResetEquip(bool needUpdateSlider);
    void OnClickPriceUp();
    void OnClickEquipBar();

    // The menu (UI_MainMenu.cpp).
    void onClickHireGuest();
    void OnClickSetting();
    void OnClickSingleIn();
    void OnClickAchieve();
    void TaskBtnOnClick();
    void OnClickLuckyTurntable();
    void OnClickCultivate();
    void KnapsackBtnOnClick();
    void ExhibitsCenterBtnOnClick();
    void TreasureSeeBtnOnClick();
    void ExplorerBtnOnClick();
    void ExcavateBtnOnClick();

private:
    /// Opens the tutorial at the lesson that is due, if any.
    void StartLessons();
    void RefreshRedDots(const Args& args);
    void updateLuckyTurn();

    void InitBars();
    void ReleaseBars();
    void PlayDelayAnimation(Rig& inSke, bool isFirst);
    /// Plays a pooled copy of a bar's effect in its place.
    void PlayClickEffect(const Rig& source);
    static void showClickEff(Rig& inSke);

    static void DescribeMenu(Bindings<UI_Main>& bind);
    void InitMenu();

    Ref<UpgradeBar> priceBar;
    Ref<UpgradeBar> equipBar;
    RigPool clickEffects;

    Ref<Rig> hireHint;
    Ref<SceneObject> mImgDirlyRed;
    Ref<SceneObject> mImgTurnRed;
    Ref<SceneObject> mImgPeopleRed;
    Ref<SceneObject> mImgAchieveRed;
    Ref<SceneObject> mImageTask;

    Ref<DoubleIncomeOffer> doubleIncome;
    Ref<FlyingBonus> flyingBonus;
    Ref<Countdown> txtTurnCountDown;
    Ref<Barrage> barrage;

    PlayerModule* mPlayerModule = nullptr;
};
