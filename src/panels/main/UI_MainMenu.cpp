/*
 * Wires the menu buttons, each of which plays the opening sound and opens a panel by name through
 * OpenPanel. Three of them first put away the note about a new map, and the one for the buildings
 * also clears the main screen and the money bar. DescribeMenu registers the handlers, while
 * InitMenu looks up by name the few objects that have no handler there.
 */
#include "engine/scene/Bindings.h"
#include "engine/ui/controls/Button.h"
#include "framework/adverts/SDKManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/scenes/CSceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/UUIEventListener.h"
#include "museum/Lesson.h"
#include "museum/Tutorial.h"
#include "museum/scene/GameManager.h"
#include "panels/main/UI_Main.h"

namespace {

void OpenPanel(std::string_view panel, Args args = {}) {
    PlaySound(Click::kOpen);
    UIManager::Instance().OpenUI(panel, std::move(args));
}

/// The note about a new map is put away when the player moves on.
void EndNewMapStep() {
    const Tutorial* tutorial = Tutorial::Open();
    // Only this one step is moved on; any other open lesson stays where it is.
    if (tutorial && tutorial->GetmGuideId() == Lesson::kNewMap) GameManager::Instance().TriggerGuid();
}

}  // namespace

void UI_Main::DescribeMenu(Bindings<UI_Main>& bind) {
    bind.Handler("onClickHireGuest", &UI_Main::onClickHireGuest);
    bind.Handler("OnClickSetting", &UI_Main::OnClickSetting);
    bind.Handler("OnClickSingleIn", &UI_Main::OnClickSingleIn);
    bind.Handler("OnClickAchieve", &UI_Main::OnClickAchieve);
    bind.Handler("TaskBtnOnClick", &UI_Main::TaskBtnOnClick);
    bind.Handler("OnClickLuckyTurntable", &UI_Main::OnClickLuckyTurntable);
    bind.Handler("OnClickCultivate", &UI_Main::OnClickCultivate);
    bind.Handler("KnapsackBtnOnClick", &UI_Main::KnapsackBtnOnClick);
    bind.Handler("ExhibitsCenterBtnOnClick", &UI_Main::ExhibitsCenterBtnOnClick);
    bind.Handler("TreasureSeeBtnOnClick", &UI_Main::TreasureSeeBtnOnClick);
    bind.Handler("ExplorerBtnOnClick", &UI_Main::ExplorerBtnOnClick);
    bind.Handler("ExcavateBtnOnClick", &UI_Main::ExcavateBtnOnClick);
}

void UI_Main::InitMenu() {
    // This opens the same panel as ExcavateBtnOnClick, but without the sound and without ending
    // the note about a new map.
    Find<Button>("ChangeScene_0").onClick.Set([] { UIManager::Instance().OpenUI("UI_LevelMapSelects"); });
    Find<Button>("ChangeScene_1").onClick.Set([] { CSceneManager::Instance().ChangeScene("MainScene"); });
    UUIEventListener::Get(Find("BackgroundButton")).RegOnClick([](SceneObject&) {
        // A tap on the background does nothing here except log the event.
        SDKManager::LogEvent(EventId::ClickScreen);
    });
}

void UI_Main::onClickHireGuest() {
    OpenPanel("UI_HireGuest");
}

void UI_Main::OnClickSetting() {
    // The panel gets false as its first argument; the other menu buttons pass none.
    OpenPanel("UI_Setting", {false});
}

void UI_Main::OnClickSingleIn() {
    OpenPanel("UI_SingleIn");
}

void UI_Main::OnClickAchieve() {
    OpenPanel("UI_Achieve");
}

void UI_Main::TaskBtnOnClick() {
    OpenPanel("UI_Task");
}

void UI_Main::OnClickLuckyTurntable() {
    OpenPanel("UI_LuckyTurntable");
}

void UI_Main::OnClickCultivate() {
    OpenPanel("UI_Cultivate");
}

void UI_Main::KnapsackBtnOnClick() {
    OpenPanel("UI_KnapsackProp");
}

void UI_Main::ExhibitsCenterBtnOnClick() {
    OpenPanel("UI_Building");
    // Hiding the screen makes IsShown false, which also holds back the delayed explorers' lesson.
    // The money bar is closed separately, and Enter brings it back.
    UIManager::Instance().HideUI<UI_Main>();
    UIManager::Instance().CloseMoneyBar();
}

void UI_Main::TreasureSeeBtnOnClick() {
    EndNewMapStep();
    OpenPanel("UI_UpgradeTreasure");
}

void UI_Main::ExplorerBtnOnClick() {
    EndNewMapStep();
    OpenPanel("UI_Figure");
}

void UI_Main::ExcavateBtnOnClick() {
    // The note is ended first, while it is still the open tutorial, and only then is the panel
    // opened.
    EndNewMapStep();
    OpenPanel("UI_LevelMapSelects");
}
