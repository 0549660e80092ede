/*
 * Fills a fixed grid of cells with the stored items of one tab and keeps one of them selected, its
 * icon, text and action beside the grid. `knapsackType` steers everything: the filter, the grid in
 * use, the tap handler and what the action does are all read from it, so it has to be set before
 * any cell is touched. ShowTab sets it, has FillCells rebuild `list` and the cells, and then has
 * ShowFirst select the front entry. Opening a box goes through FillCells again, because the box's
 * count has changed.
 */
#include "panels/backpack/UI_KnapsackProp.h"

#include <algorithm>
#include <utility>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/figures/FigureModule.h"
#include "museum/treasure/ItemLook.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/backpack/PropItem.h"
#include "panels/events/UI_MakePropEvent.h"

namespace {

// The Item table's types.
constexpr int kExplorerMaterial = 1;
constexpr int kExhibitMaterial = 2;
constexpr int kBox = 4;
constexpr int kBoardTool = 5;

const ItemConfigData& RowOf(int itemId) {
    return Table<ItemConfigDatabase>().Require(itemId);
}

// Materials stay listed at a count of 0, while a box or board tool at 0 drops out of the third
// tab. An item type that no case names appears on no tab.
bool BelongsToTab(const PropData& entry, int tab) {
    switch (tab) {
        case UI_KnapsackProp::kRoleTab: return entry.PropType == kExplorerMaterial;
        case UI_KnapsackProp::kTreasureTab: return entry.PropType == kExhibitMaterial;
        default: return (entry.PropType == kBox || entry.PropType == kBoardTool) && entry.Number > 0;
    }
}

}  // namespace

void UI_KnapsackProp::Describe(Bindings<UI_KnapsackProp>& bind) {
    bind.Field("tabButtons", &UI_KnapsackProp::tabButtons);
    bind.Field("containers", &UI_KnapsackProp::containers);
    bind.Field("GetButton", &UI_KnapsackProp::GetButton);
    bind.Field("RightIcon", &UI_KnapsackProp::RightIcon);
    bind.Field("description", &UI_KnapsackProp::description);
    bind.Handler("BackToUIPopup", &UI_KnapsackProp::BackToUIPopup);
}

void UI_KnapsackProp::Init() {
    SetLayer(LayerMenue::Knapsack);
    SetUICamera(true);
}

void UI_KnapsackProp::Enter() {
    Find<Button>("RoleBtn").onClick.Set([this] { RoleBtnOnClick(kRoleTab, true); });
    Find<Button>("TreasureBtn").onClick.Set([this] { TreasureBtnOnClick(kTreasureTab); });
    Find<Button>("ExprotBtn").onClick.Set([this] { ExprotBtnOnClick(kExpendTab, true); });
    InitData();
    PlayPopUpAnimation(Find("BgPanel"));
}

void UI_KnapsackProp::InitData() {
    // 0 matches no tab, so RoleBtnOnClick cannot take the first tab for the current one and skip
    // building it.
    knapsackType = 0;
    RoleBtnOnClick(kRoleTab, false);
}

void UI_KnapsackProp::BackToUIPopup() {
    PlaySound(Click::kClose);
    BackToUI();
}

void UI_KnapsackProp::RoleBtnOnClick(int value, bool IsSound) {
    if (IsSound) PlaySound(Click::kAction);
    if (value != knapsackType) ShowTab(value);
}

void UI_KnapsackProp::ExprotBtnOnClick(int value, bool istrue) {
    PlaySound(Click::kAction);
    if (value != knapsackType || !istrue) ShowTab(value);
}

void UI_KnapsackProp::ShowRoleItemContent(int id, int index) {
    PlaySound(Click::kAction);
    Select(RowOf(id), index);
}

void UI_KnapsackProp::ShowExpendItemContent(int id, int index, bool IsShow) {
    if (IsShow) PlaySound(Click::kAction);
    Select(RowOf(id), index);
}

void UI_KnapsackProp::ShowFirst() {
    if (!list.empty()) return Select(RowOf(list.front()->ID), 0);
    HideButton(false);
    description->SetText("");
    // No cell has the index -1, so this clears the mark of every cell.
    MarkCell(-1);
}

void UI_KnapsackProp::HideButton(bool IsShow) const {
    RightIcon->Object().SetActive(IsShow);
    GetButton->Object().SetActive(IsShow);
}

void UI_KnapsackProp::GetTreasureById(const ItemConfigData& item) {
    PlaySound(Click::kClose);
    // A material without a map leaves the backpack open; the tap has only its sound.
    if (item.Way <= 0) return;
    UIManager::Instance().CloseUI(Layer());
    Module<FigureModule>().OpenStarExplore(item.Way);
}

void UI_KnapsackProp::MakeExpendItem(const ItemConfigData& item) {
    PlaySound(Click::kClose);
    // Looked up first, so that an item that cannot be opened is kept.
    const BoxConfigData* box = &Table<BoxConfigDatabase>().Require(item.ID);
    // The count must drop before RefreshConsumptionItem reads it.
    TreasureManager::Instance().AddKnapsackProp(item.ID, 1, false);
    UIManager::Instance().OpenUI<UI_MakePropEvent>({box});
    RefreshConsumptionItem(item.ID);
}

void UI_KnapsackProp::RefreshConsumptionItem(int itemId) {
    FillCells(false);
    // Going from 3 boxes to 2 keeps the selection, since the sort ignores counts and the cell does
    // not move. Going from 1 to 0 removes the entry from the tab, so the detail area has to move
    // on to another item.
    if (TreasureManager::Instance().GetKnapsackPropNymber(itemId) <= 0) ShowFirst();
}

// The pair compares `Rare` first and the id only on a tie: (1, 205) comes before (2, 101), and (2,
// 101) before (2, 102). Each entry needs a row in the Item table.
void UI_KnapsackProp::PropSort(std::vector<const PropData*>& entries) {
    std::ranges::stable_sort(entries, {},
                             [](const PropData* entry) { return std::pair(RowOf(entry->ID).Rare, entry->ID); });
}

void UI_KnapsackProp::ShowTab(int tab) {
    knapsackType = tab;
    for (std::size_t index = 0; index < tabButtons.size(); ++index) {
        // Tabs count from 1 and buttons from 0, so tab 3 lights button 2. `std::cmp_equal`
        // compares the unsigned index with the signed difference without converting either.
        const bool current = std::cmp_equal(index, tab - kRoleTab);
        ShowOnlyChild(*tabButtons[index], current ? 0 : 1);
        containers.at(index)->SetActive(current);
    }
    Find<ScrollView>("Scroll View").SetNormalisedPosition(0);
    FillCells(true);
    ShowFirst();
}

void UI_KnapsackProp::FillCells(bool withSound) {
    // `list` points at the store's entries, so it is rebuilt here before ShowFirst reads it again.
    list.clear();
    for (const PropData& entry : TreasureManager::Instance().GetKnapsackData().PropDataList) {
        if (BelongsToTab(entry, knapsackType)) list.push_back(&entry);
    }
    PropSort(list);

    const SceneObject& cells = Cells();
    // Cells are part of the scene and are not created on demand, so 21 entries for 20 cells stop
    // here instead of losing one.
    if (std::ssize(list) > cells.ChildCount())
        Fail("a tab of the backpack has {} entries for {} cells", list.size(), cells.ChildCount());
    for (int index = 0; index < cells.ChildCount(); ++index) {
        // With 5 entries and 20 cells, cells 5 to 19 get null and are shown empty.
        const PropData* entry = index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : nullptr;
        cells.Child(index).Get<PropItem>().InitConfigData(entry);
        auto& button = cells.Child(index).Get<Button>();
        // An emptied cell keeps the handler of its former item, and only this switch stops a tap
        // from selecting that item.
        button.SetInteractable(entry != nullptr);
        if (entry) button.onClick.Set([this, id = entry->ID, index, withSound] { OnClickCell(id, index, withSound); });
    }
}

void UI_KnapsackProp::OnClickCell(int id, int index, bool withSound) {
    switch (knapsackType) {
        case kRoleTab: return ShowRoleItemContent(id, index);
        case kTreasureTab: return ShowTreasureItemContent(id, index);
        default: return ShowExpendItemContent(id, index, withSound);
    }
}

void UI_KnapsackProp::Select(const ItemConfigData& item, int index) {
    // This shows the action button for any item, so it must come before the line that hides it
    // again for a board tool.
    HideButton(true);
    description->SetText(item.Describe);
    RightIcon->SetSprite(ItemIcon(item));
    MarkCell(index);

    const bool consumable = knapsackType == kExpendTab;
    GetButton->Object().SetActive(item.ItemType != kBoardTool);
    GetButton->Object().Child(0).Get<Text>().SetText(consumable ? "使用" : "获取");
    // The handler keeps a reference to the table's row, so the row must outlive it. `consumable`
    // is copied, which ties the action to the tab on which the item was selected.
    GetButton->onClick.Set([this, &item, consumable] { consumable ? MakeExpendItem(item) : GetTreasureById(item); });
}

void UI_KnapsackProp::MarkCell(int index) const {
    const SceneObject& cells = Cells();
    for (int cell = 0; cell < cells.ChildCount(); ++cell) cells.Child(cell).Get<PropItem>().SetSelected(cell == index);
}

// Needs a current tab: at 0 the index would be -1, which turns into a huge unsigned number that
// `at` rejects.
SceneObject& UI_KnapsackProp::Cells() const {
    return *containers.at(static_cast<std::size_t>(knapsackType - kRoleTab));
}
