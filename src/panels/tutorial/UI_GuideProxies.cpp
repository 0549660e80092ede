/*
 * Handles the taps on the tutorial's proxies by doing what the real control would do and then
 * moving the tutorial on. Most handlers go through Forward, which finds the open panel, calls its
 * own handler and finishes the step. The others open a panel themselves or need a different order.
 * A handler can also leave a callback in newAction, which Type runs at the next step of type 2 to
 * write a tip on a proxy.
 */
#include "engine/scene/Bindings.h"
#include "engine/ui/Text.h"
#include "explore/departure/UI_StartExplore.h"
#include "explore/screen/UI_Explore.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Lesson.h"
#include "museum/figures/FigureModule.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/building/UI_Building.h"
#include "panels/building/UI_ChangeBuilinding.h"
#include "panels/exhibits/UI_UpgradeMaterials.h"
#include "panels/exhibits/UI_UpgradeTreasure.h"
#include "panels/figures/UI_Upgrade.h"
#include "panels/main/UI_Main.h"
#include "panels/tutorial/UI_Guide.h"

namespace {

constexpr int kFirstMap = 1;

}  // namespace

void UI_Guide::DescribeProxies(Bindings<UI_Guide>& bind) {
    bind.Handler("BackButton1OnClick", &UI_Guide::BackButton1OnClick);
    bind.Handler("exhibitOnclick", &UI_Guide::exhibitOnclick);
    bind.Handler("TihuanButtonOnclick", &UI_Guide::TihuanButtonOnclick);
    bind.Handler("BackButton2OnClick", &UI_Guide::BackButton2OnClick);
    bind.Handler("ExcavateBtn0nClick", &UI_Guide::ExcavateBtn0nClick);
    bind.Handler("Button_1onClick", &UI_Guide::Button_1onClick);
    bind.Handler("configurationBtn", &UI_Guide::configurationBtn);
    bind.Handler("wajuestartOnClick", &UI_Guide::wajuestartOnClick);
    bind.Handler("ShaiziOnClick", &UI_Guide::ShaiziOnClick);
    bind.Handler("ExplorerBtnOnClick", &UI_Guide::ExplorerBtnOnClick);
    bind.Handler("UpgradeBtnOnClick", &UI_Guide::UpgradeBtnOnClick);
    bind.Handler("TreasureSeeBtnOnClick", &UI_Guide::TreasureSeeBtnOnClick);
    bind.Handler("LevelupBtnOnClick", &UI_Guide::LevelupBtnOnClick);
    bind.Handler("LevelButton0nClick", &UI_Guide::LevelButton0nClick);
}

// The order matters. The panel's handler runs first, and newAction must be stored before
// OnClickBtnClickGuide, because that call may show a step of type 2 at once and run it. Without an
// atNextStep, an action that is still waiting is kept.
template <class Panel, class Handler>
void UI_Guide::Forward(Handler Panel::*handler, Callback<> atNextStep) {
    Panel* panel = UIManager::Instance().GetResUI<Panel>();
    // With the panel closed the step stays current, so the same proxy can be tapped again.
    if (!panel) return;
    (panel->*handler)();
    if (atNextStep) newAction = std::move(atNextStep);
    OnClickBtnClickGuide();
}

Callback<> UI_Guide::ShowTipOn(std::string proxy) {
    // The proxy is looked up and tipString read when the callback runs, not when it is made, so
    // the text is the one that holds at that later step.
    return [this, proxy = std::move(proxy)] { Proxy(proxy).FirstBelow<Text>()->SetText(tipString); };
}

void UI_Guide::BackButton1OnClick() {
    auto* main = UIManager::Instance().GetResUI<UI_Main>();
    if (!main) return;
    // Here the step is finished before the handler runs, the reverse of Forward, so the handler
    // already meets the tutorial's next state.
    OnClickBtnClickGuide();
    main->ExhibitsCenterBtnOnClick();
}

void UI_Guide::exhibitOnclick() {
    ShowTableData* stand = TreasureManager::Instance().GetShowTableDataByID(Lesson::kFirstStand);
    // A stand that is absent or still has Unlock at 0 ends the tap without finishing the step.
    if (!stand || stand->Unlock == 0) return;
    UIManager::Instance().OpenUI<UI_ChangeBuilinding>({stand});
    OnClickBtnClickGuide();
}

void UI_Guide::TihuanButtonOnclick() {
    Forward(&UI_ChangeBuilinding::NewClick);
}

// The step is finished before the main screen opens, since that starts the next lesson.
void UI_Guide::BackButton2OnClick() {
    UI_Building::RestoreMuseum();
    OnClickBtnClickGuide();
    UIManager::Instance().CloseUI(LayerMenue::UI);
    UIManager::Instance().OpenUI<UI_Main>();
}

void UI_Guide::ExcavateBtn0nClick() {
    Forward(&UI_Main::ExcavateBtnOnClick);
}

void UI_Guide::Button_1onClick() {
    // The map is chosen before the panel opens, so the value is in place for whatever reads it
    // during the opening.
    Module<FigureModule>().MapLevel = kFirstMap;
    UIManager::Instance().OpenUI<UI_StartExplore>();
    OnClickBtnClickGuide();
}

void UI_Guide::configurationBtn() {
    Forward(&UI_StartExplore::configurationBtnOnClick, ShowTipOn("skill"));
}

// Leaving the scene releases the overlay, but it lives to the end of the frame and so still records its step.
void UI_Guide::wajuestartOnClick() {
    Forward(&UI_StartExplore::StartBtnOnClick);
}

void UI_Guide::ShaiziOnClick() {
    Forward(&UI_Explore::ThrowDice);
}

void UI_Guide::ExplorerBtnOnClick() {
    Forward(&UI_Main::ExplorerBtnOnClick, ShowTipOn("SkillTip"));
}

void UI_Guide::UpgradeBtnOnClick() {
    Forward(&UI_Upgrade::UpgradeBtnOnClick);
}

void UI_Guide::TreasureSeeBtnOnClick() {
    Forward(&UI_Main::TreasureSeeBtnOnClick);
}

// This tap and the next one address two different panels, UI_UpgradeTreasure here and
// UI_UpgradeMaterials there, and the step moves on only if the one concerned is open.
void UI_Guide::LevelupBtnOnClick() {
    Forward(&UI_UpgradeTreasure::NewEnter);
}

void UI_Guide::LevelButton0nClick() {
    Forward(&UI_UpgradeMaterials::NewUpTreasureLevel);
}
