/*
 * Runs the cultivation panel. `Init` finds the parts and reads the number of lines from the table,
 * `Enter` builds a row for each line and draws the visitor page, and two game events refresh the
 * buy buttons. Row i of `itemList` belongs to line i of the player module's list, and both the
 * building and the refreshing rely on that shared index.
 */
#include "panels/cultivation/UI_Cultivate.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "engine/core/Error.h"
#include "engine/scene/Bindings.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/halls/ExhibitionManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"
#include "panels/cultivation/CultivateListItem.h"
#include "panels/cultivation/CustomerPage.h"

namespace {

const DecoConfigData& CurrentRow(std::size_t index) {
    const DecoConfigData* row = Module<PlayerModule>().CurrentCultivateRow(index);
    if (!row) Fail("cultivation line {} has no row for the player's level", index + 1);
    return *row;
}

}  // namespace

void UI_Cultivate::Describe(Bindings<UI_Cultivate>& bind) {
    bind.Handler("OnClickCustomerTab", &UI_Cultivate::OnClickCustomerTab);
    bind.Handler("OnClickOrnamentalTab", &UI_Cultivate::OnClickOrnamentalTab);
    bind.Handler("OnClickClose", &UI_Cultivate::OnClickClose);
}

void UI_Cultivate::Init() {
    SetLayer(LayerMenue::UI);
    customerBtn1 = Find("customerBtn_1");
    customerBtn2 = Find("customerBtn_2");
    ornamentalBtn1 = Find("ornamentalBtn_1");
    ornamentalBtn2 = Find("ornamentalBtn_2");
    customerNav = Find("CustomerNav");
    ornamentalNav = Find("OrnamentalNav");
    contentContainer = Find("Content");
    // The highest id stands for the number of lines, which holds as long as they are numbered from
    // 1 without gaps: ids 1 to 5 give 5.
    for (const DecoConfigData* row : Table<DecoConfigDatabase>().FindAll())
        itemCount = std::max(itemCount, row->CultivteID);
}

void UI_Cultivate::Enter() {
    BuildRows();
    customerNav->Get<CustomerPage>().ShowCustomer();
    PlayPopUpAnimation(Find("Panel"));
}

EventTable UI_Cultivate::CtorEvent() {
    // A change of money can alter what is affordable just as a bought level can, so both events
    // lead to the same refresh.
    const auto update = [this](const Args&) { UpdateButtonState(); };
    return {{GameEvent::UPDATE_DECO_BUTTON_STATE, update}, {GameEvent::UPDATE_MONEY_BAR, update}};
}

void UI_Cultivate::Release() {
    UIBase::Release();
    itemList.clear();
    ExhibitionManager::Instance().CheckCultivateShow();
    GameManager::Instance().GetCultivatRedPointState();
}

void UI_Cultivate::OnClickCultivateListItem1() {
    // Places in a line count from 0, hence 1 for the second level. `Enter` must have built the
    // rows, as `at` throws on an empty list.
    itemList.at(0)->OnClickLvlUp(1);
}

void UI_Cultivate::BuildRows() {
    // The references go before the objects they point to, and old rows go before new ones are
    // added, so entering again does not double the list.
    itemList.clear();
    ClearRows(*contentContainer);
    const auto& lines = Module<PlayerModule>().GetCultivateConfigDataList();
    // Stops at the shorter of the two: five lines in the table but four in the player's list give
    // four rows, and `lines[index]` stays in range.
    for (std::size_t index = 0; index < std::min(static_cast<std::size_t>(itemCount), lines.size()); ++index) {
        auto& item = AddRow(*contentContainer).Get<CultivateListItem>();
        item.InitData(CurrentRow(index), lines[index]);
        itemList.emplace_back(item);
    }
}

void UI_Cultivate::UpdateButtonState() {
    // Looks the level up anew on each refresh, because a purchase changes which row is current.
    for (std::size_t index = 0; index < itemList.size(); ++index) itemList[index]->SetBtnGray(CurrentRow(index));
}

void UI_Cultivate::SelectTab(bool customers) {
    PlaySound(Click::kAction);
    // Each list is one tab's complete state: its selected look, the other tab's tappable look and
    // its page.
    for (const Ref<SceneObject>& part : {customerBtn2, ornamentalBtn1, customerNav}) part->SetActive(customers);
    for (const Ref<SceneObject>& part : {customerBtn1, ornamentalBtn2, ornamentalNav}) part->SetActive(!customers);
}

void UI_Cultivate::OnClickClose() {
    PlaySound(Click::kClose);
    UIManager::Instance().CloseUI(Layer());
}
