#pragma once

#include <vector>

#include "framework/ui/UIBase.h"

struct ItemConfigData;
struct PropData;

/// The backpack: explorer materials, exhibit materials and consumables, each on a tab. Its one action leads to the map
/// that yields the selected material, or opens the selected box.
class UI_KnapsackProp final : public UIBase {
public:
    static void Describe(Bindings<UI_KnapsackProp>& bind);

    void Init() override;
    void Enter() override;

    void RoleBtnOnClick() { OnClickTab(Tab::Role); }
    void TreasureBtnOnClick() { OnClickTab(Tab::Treasure); }
    void ExprotBtnOnClick() { OnClickTab(Tab::Expend); }
    void OnClickAction();
    void BackToUIPopup();

    /// Display order: the commonest first, then by id.
    static void PropSort(std::vector<const PropData*>& entries);

private:
    enum class Tab { Role, Treasure, Expend };

    void OnClickTab(Tab tab);
    void ShowTab(Tab tab);
    bool BelongsToTab(const PropData& entry) const;
    /// `withSound` says whether a tap on a cell clicks.
    void FillCells(bool withSound);
    SceneObject& Cells() const;
    /// Null empties the detail area.
    void Select(const PropData* entry);
    void ShowFirst();

    void GetTreasureById(const ItemConfigData& item);
    void MakeExpendItem(const ItemConfigData& item);
    void RefreshConsumptionItem(int itemId);

    /// One of each for every tab. A button's first child is its selected look, and the second its normal one.
    std::vector<Ref<SceneObject>> tabButtons;
    std::vector<Ref<SceneObject>> containers;

    Tab knapsackType = Tab::Role;
    /// The entries of the current tab, in display order.
    std::vector<const PropData*> list;
    const ItemConfigData* selected = nullptr;
};
