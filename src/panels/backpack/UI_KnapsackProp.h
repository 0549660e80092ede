#pragma once

#include <vector>

#include "framework/ui/UIBase.h"

class Button;
class Image;
class Text;
struct ItemConfigData;
struct PropData;

/// The backpack: explorer materials, exhibit materials and consumables, each on a tab. Its one action leads to the map
/// that yields the selected material, or opens the selected box.
class UI_KnapsackProp final : public UIBase {
public:
    static constexpr int kRoleTab = 1;
    static constexpr int kTreasureTab = 2;
    static constexpr int kExpendTab = 3;

    static void Describe(Bindings<UI_KnapsackProp>& bind);

    void Init() override;
    void Enter() override;
    /// Shows the first tab afresh.
    void InitData();
    void BackToUIPopup();

    /// Each shows the tab `value`, unless that is the current one. Without `istrue` it is built again even then.
    void RoleBtnOnClick(int value, bool IsSound);
    void TreasureBtnOnClick(int value) { RoleBtnOnClick(value, true); }
    void ExprotBtnOnClick(int value, bool istrue);

    /// Each selects the item `id` in the cell `index`. `IsShow` says whether that clicks.
    void ShowRoleItemContent(int id, int index);
    void ShowTreasureItemContent(int id, int index) { ShowRoleItemContent(id, index); }
    void ShowExpendItemContent(int id, int index, bool IsShow);
    /// Selects the current tab's first item, or empties the detail area when it has none.
    void ShowFirst();
    /// Shows or hides the large icon and the action together.
    void HideButton(bool IsShow) const;

    /// Goes to the map that yields a material, if there is one.
    void GetTreasureById(const ItemConfigData& item);
    /// Opens a box.
    void MakeExpendItem(const ItemConfigData& item);
    void RefreshConsumptionItem(int itemId);

    /// Display order: the commonest first, then by id.
    static void PropSort(std::vector<const PropData*>& entries);

private:
    void ShowTab(int tab);
    /// `withSound` says whether a tap on a consumable clicks.
    void FillCells(bool withSound);
    void OnClickCell(int id, int index, bool withSound);
    void Select(const ItemConfigData& item, int index);
    void MarkCell(int index) const;
    SceneObject& Cells() const;

    /// One of each for every tab. A button's first child is its selected look, and the second its normal one.
    std::vector<Ref<SceneObject>> tabButtons;
    std::vector<Ref<SceneObject>> containers;
    Ref<Button> GetButton;
    Ref<Image> RightIcon;
    Ref<Text> description;

    /// The current tab; 0 before the first.
    int knapsackType = 0;
    /// Its entries, in display order.
    std::vector<const PropData*> list;
};
