#include "panels/backpack/UI_KnapsackProp.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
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

const ItemConfigData& RowOf(const PropData& entry) {
    return Table<ItemConfigDatabase>().Require(entry.ID);
}

}  // namespace

void UI_KnapsackProp::Describe(Bindings<UI_KnapsackProp>& bind) {
    bind.Field("tabButtons", &UI_KnapsackProp::tabButtons);
    bind.Field("containers", &UI_KnapsackProp::containers);
    bind.Handler("RoleBtnOnClick", &UI_KnapsackProp::RoleBtnOnClick);
    bind.Handler("TreasureBtnOnClick", &UI_KnapsackProp::TreasureBtnOnClick);
    bind.Handler("ExprotBtnOnClick", &UI_KnapsackProp::ExprotBtnOnClick);
    bind.Handler("OnClickAction", &UI_KnapsackProp::OnClickAction);
    bind.Handler("BackToUIPopup", &UI_KnapsackProp::BackToUIPopup);
}

void UI_KnapsackProp::Init() {
    SetLayer(LayerMenue::Knapsack);
    SetUICamera(true);
}

void UI_KnapsackProp::Enter() {
    ShowTab(Tab::Role);
    PlayPopUpAnimation(Find("BgPanel"));
}

void UI_KnapsackProp::OnClickAction() {
    if (!selected) return;
    PlaySound(Click::kClose);
    knapsackType == Tab::Expend ? MakeExpendItem(*selected) : GetTreasureById(*selected);
}

void UI_KnapsackProp::BackToUIPopup() {
    PlaySound(Click::kClose);
    BackToUI();
}

void UI_KnapsackProp::PropSort(std::vector<const PropData*>& entries) {
    std::ranges::stable_sort(entries, {},
                             [](const PropData* entry) { return std::pair(RowOf(*entry).Rare, entry->ID); });
}

void UI_KnapsackProp::OnClickTab(Tab tab) {
    PlaySound(Click::kAction);
    if (tab != knapsackType) ShowTab(tab);
}

void UI_KnapsackProp::ShowTab(Tab tab) {
    knapsackType = tab;
    for (std::size_t index = 0; index < tabButtons.size(); ++index) {
        const bool current = index == static_cast<std::size_t>(tab);
        tabButtons[index]->Child(0).SetActive(current);
        tabButtons[index]->Child(1).SetActive(!current);
        containers.at(index)->SetActive(current);
    }
    Find<ScrollView>("Scroll View").SetNormalisedPosition(0);
    FillCells(true);
    ShowFirst();
}

bool UI_KnapsackProp::BelongsToTab(const PropData& entry) const {
    if (knapsackType == Tab::Expend)
        return (entry.PropType == kBox || entry.PropType == kBoardTool) && entry.Number > 0;
    return entry.PropType == (knapsackType == Tab::Role ? kExplorerMaterial : kExhibitMaterial);
}

void UI_KnapsackProp::FillCells(bool withSound) {
    list.clear();
    for (const PropData& entry : TreasureManager::Instance().GetKnapsackData().PropDataList) {
        if (BelongsToTab(entry)) list.push_back(&entry);
    }
    PropSort(list);

    const std::vector<SceneObject*> cells = Cells().Children();
    if (list.size() > cells.size())
        Fail("a tab of the backpack has {} entries for {} cells", list.size(), cells.size());
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const PropData* entry = index < list.size() ? list[index] : nullptr;
        cells[index]->Get<PropItem>().InitConfigData(entry);
        auto& button = cells[index]->Get<Button>();
        button.SetInteractable(entry != nullptr);
        button.onClick.Set([this, entry, withSound] {
            if (withSound) PlaySound(Click::kAction);
            Select(entry);
        });
    }
}

SceneObject& UI_KnapsackProp::Cells() const {
    return *containers.at(static_cast<std::size_t>(knapsackType));
}

void UI_KnapsackProp::Select(const PropData* entry) {
    selected = entry ? &RowOf(*entry) : nullptr;
    Find<Text>("Describes").SetText(selected ? selected->Describe : "");
    auto& icon = Find<Image>("RightIcon");
    icon.Object().SetActive(selected != nullptr);
    if (selected) icon.SetSprite(ItemIcon(*selected));

    SceneObject& action = Find("GetButton");
    action.SetActive(selected && selected->ItemType != kBoardTool);
    action.Child(0).Get<Text>().SetText(knapsackType == Tab::Expend ? "使用" : "获取");

    const std::vector<SceneObject*> cells = Cells().Children();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index]->Get<PropItem>().SetSelected(index < list.size() && list[index] == entry);
    }
}

void UI_KnapsackProp::ShowFirst() {
    Select(list.empty() ? nullptr : list.front());
}

void UI_KnapsackProp::GetTreasureById(const ItemConfigData& item) {
    if (item.Way <= 0) return;
    UIManager::Instance().CloseUI(Layer());
    Module<FigureModule>().OpenStarExplore(item.Way);
}

void UI_KnapsackProp::MakeExpendItem(const ItemConfigData& item) {
    // Looked up first, so that an item that cannot be opened is kept.
    const BoxConfigData* box = &Table<BoxConfigDatabase>().Require(item.ID);
    TreasureManager::Instance().AddKnapsackProp(item.ID, 1, false);
    UIManager::Instance().OpenUI<UI_MakePropEvent>({box});
    RefreshConsumptionItem(item.ID);
}

void UI_KnapsackProp::RefreshConsumptionItem(int itemId) {
    FillCells(false);
    if (TreasureManager::Instance().GetKnapsackPropNymber(itemId) <= 0) ShowFirst();
}
