/*
 * Prepares an expedition on the map whose key lies in `FigureModule::MapLevel`. Entering redraws
 * the team, then looks up the map's row and keeps it in `mapDate`, which both the details and the
 * start button read. UpdateConfiguration() turns the team into three sums, stores them in
 * `FigureModule` and displays what is stored there. Setting off needs a full team and hands the
 * map's key to the board's scene.
 */
#include "explore/departure/UI_StartExplore.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "config/ItemTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/departure/MapBackdrop.h"
#include "explore/departure/TeamLineUp.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/scenes/CSceneManager.h"
#include "framework/ui/TipManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Tutorial.h"
#include "museum/figures/FigureModule.h"
#include "museum/treasure/ItemLook.h"

namespace {

// The scroll area grows with the team: three members give 60 + 3 * 20 = 120.
constexpr float kTipsBaseHeight = 60;
constexpr float kTipsHeightPerMember = 20;

const std::vector<const CharacterConfigData*>& Team() {
    return Module<FigureModule>().conFigdateList;
}

// Adds up one field, chosen by a member pointer, over the whole team. An empty slot counts as 0,
// so values of 30, null and 50 give 80, and an empty team gives 0.
int TeamSum(int CharacterConfigData::*value) {
    int sum = 0;
    for (const CharacterConfigData* member : Team()) sum += member ? member->*value : 0;
    return sum;
}

void ShowNumber(const SceneObject& panel, std::string_view path, int number) {
    panel.Find<Text>(path).SetText(std::to_string(number));
}

}  // namespace

void UI_StartExplore::Describe(Bindings<UI_StartExplore>& bind) {
    bind.Field("explorePanel", &UI_StartExplore::explorePanel);
    bind.Field("materialsPanel", &UI_StartExplore::materialsPanel);
    bind.Field("surePanel", &UI_StartExplore::surePanel);
    bind.Field("contentText", &UI_StartExplore::contentText);
    bind.Field("Content", &UI_StartExplore::Content);
    bind.Handler("StartBtnOnClick", &UI_StartExplore::StartBtnOnClick);
    bind.Handler("configurationBtnOnClick", &UI_StartExplore::configurationBtnOnClick);
    bind.Handler("CloseBtnOnClick", &UI_StartExplore::CloseBtnOnClick);
    bind.Handler("sureCloseBtnOnClick", &UI_StartExplore::sureCloseBtnOnClick);
    bind.Handler("anewBtnOnClick", &UI_StartExplore::anewBtnOnClick);
    bind.Handler("PlayItem1OnClick", &UI_StartExplore::PlayItem1OnClick);
    bind.Handler("PlayItem2OnClick", &UI_StartExplore::PlayItem2OnClick);
    bind.Handler("PlayItem3OnClick", &UI_StartExplore::PlayItem3OnClick);
}

// Sits on a layer of its own, so closing it leaves the map selection on the UI layer in place.
void UI_StartExplore::Init() {
    SetLayer(LayerMenue::EVENT);
    SetUICamera(true);
}

void UI_StartExplore::Enter() {
    PlayPopUpAnimation(Find("maiPanel"));
    Reset();
    materialsPanelEnter();
}

// Takes down a notice left from an earlier attempt before the team is drawn again.
void UI_StartExplore::Reset() {
    surePanel->Hide();
    UpdateConfiguration();
}

void UI_StartExplore::materialsPanelEnter() {
    const int map = Module<FigureModule>().MapLevel;
    Log::Info(fmt::format("{}====", map));
    // Must come before SetMaterialsPanel() and before the start button is used, since both
    // dereference `mapDate` without a check.
    mapDate = &Table<MapControlConfigDatabase>().Require(map);
    SetMaterialsPanel(materialsPanel->Find("matPanrt"));
    explorePanel->FirstBelow<MapBackdrop>()->Refresh();

    const Tutorial* tutorial = Tutorial::Open();
    // While a tutorial is open it may hold its own copy of the panel. That copy is filled from the
    // same row, so both show the same map. Without a tutorial, or without a copy in it, this step
    // is skipped.
    if (SceneObject* proxy = tutorial ? tutorial->GetObj("materialsPanel") : nullptr) {
        SetMaterialsPanel(proxy->Find("matPanrt"));
    }
}

// `trs` is the row of item places. The map's name and demands are found from its parent, so a copy
// needs the same layout around the row.
void UI_StartExplore::SetMaterialsPanel(SceneObject& trs) const {
    const SceneObject& details = *trs.Parent();
    details.Find<Text>("mapText").SetText(Localised("str_map_details", mapDate->Name));
    ShowNumber(details, "Atk/Text", mapDate->Fight);
    ShowNumber(details, "insight/Text", mapDate->Eyes);
    for (int i = 0; i < trs.ChildCount(); ++i) {
        // A place is hidden when the list has ended or the key has no item. With five places and
        // three items, places 3 and 4 disappear. An unknown key in the middle leaves its own place
        // hidden and does not move the later items up.
        const ItemConfigData* item = i < std::ssize(mapDate->Produce) ? GetItemDate(mapDate->Produce[i]) : nullptr;
        SceneObject& place = trs.Child(i);
        place.SetActive(item != nullptr);
        if (!item) continue;
        place.Get<Image>().SetSprite(ItemFrame(*item));
        auto& icon = place.Child(0).Get<Image>();
        icon.SetSprite(ItemIcon(*item));
        // Comes after SetSprite() so that the size fits the new icon, not the one before.
        icon.SetNativeSize();
        place.Child(1).Get<Text>().SetText(item->ItemName);
    }
}

// Works from the team list alone and needs no map, which is why Enter() can call it before
// `mapDate` is set.
void UI_StartExplore::UpdateConfiguration() {
    // An empty list ends here, before the slots or the stored sums are touched. A list of nulls
    // goes on and stores sums of 0.
    if (Team().empty()) return;
    ShowMembers();
    auto& figures = Module<FigureModule>();
    figures.SetHp(GetHpZong());
    figures.SetFight(GetAttack());
    figures.SetWatch(GetWatch());
    // The numbers are read back from the module, so the panel shows the values kept there and not
    // a separate calculation.
    ShowNumber(*explorePanel, "hp/Text", figures.Hp());
    ShowNumber(*explorePanel, "Atk/Text", figures.fight());
    ShowNumber(*explorePanel, "insight/Text", figures.Watch());
}

// Draws the line-up, the slots and the descriptions from the same list, in slot order.
void UI_StartExplore::ShowMembers() {
    explorePanel->Find<TeamLineUp>("playPanrtAnim").Refresh();
    const SceneObject& slots = explorePanel->Find("playPanrt");
    std::string tips;
    float tipsHeight = kTipsBaseHeight;
    for (int slot = 0; slot < slots.ChildCount(); ++slot) {
        const CharacterConfigData* member = TeamMember(slot);
        // The first child of a slot marks it as empty, so it is visible just when there is no
        // member.
        slots.Child(slot).Child(0).SetActive(member == nullptr);
        if (!member) continue;
        tips += Localised(member->skilltips) + "\n";
        // Grows for filled slots alone, in step with the lines added to `tips`: two members give
        // 60 + 2 * 20 = 100.
        tipsHeight += kTipsHeightPerMember;
    }
    contentText->SetText(std::move(tips));
    Content->SetExtraSize({0, tipsHeight});
}

int UI_StartExplore::GetHpZong() {
    return TeamSum(&CharacterConfigData::HPNum);
}

int UI_StartExplore::GetAttack() {
    return TeamSum(&CharacterConfigData::FightNum);
}

int UI_StartExplore::GetWatch() {
    return TeamSum(&CharacterConfigData::WatchNum);
}

// Gives null for a key without a row; SetMaterialsPanel() relies on this to hide the place.
const ItemConfigData* UI_StartExplore::GetItemDate(int produce) {
    return Table<ItemConfigDatabase>().GetDataByKey(produce);
}

bool UI_StartExplore::IsStartGame() {
    // The length alone is not enough, since an emptied slot can stay in the list as null: a
    // member, null and another member have length 3 but may not set off.
    return Team().size() >= FigureModule::kTeamSize && std::ranges::count(Team(), nullptr) == 0;
}

void UI_StartExplore::StartBtnOnClick() {
    PlaySound(Click::kOpen);
    // An empty team gets this tip and then the notice as well, because IsStartGame() is false for
    // it too.
    if (Team().empty()) TipManager::Instance().ShowMsg(Localised("str_team_choose_first"));
    if (!IsStartGame()) return surePanel->Show();
    Log::Info("进入游戏");
    // Reached with a full team only. The key is the scene's one argument.
    CSceneManager::Instance().ChangeScene("ExploreScene", {mapDate->Key});
}

void UI_StartExplore::configurationBtnOnClick() {
    PlaySound(Click::kAction);
    Module<FigureModule>().Configuration();
    UpdateConfiguration();
    // Read after UpdateConfiguration(), because ShowMembers() has just rewritten this text.
    if (Tutorial* tutorial = Tutorial::Open()) tutorial->tipString = contentText->GetText();
}

void UI_StartExplore::CloseBtnOnClick() {
    PlaySound(Click::kClose);
    UIManager::Instance().CloseUI(Layer());
}

void UI_StartExplore::sureCloseBtnOnClick() {
    PlaySound(Click::kAction);
    surePanel->Hide();
}

void UI_StartExplore::ChooseMember(int slot) {
    PlaySound(Click::kAction);
    // The call that opens the next panel carries no slot, so the number, 0 to 2 from the three
    // handlers, is left in the module beforehand.
    Module<FigureModule>().indexClick = slot;
    UIManager::Instance().OpenUI("UI_FigureConfig");
}
