#pragma once

#include <vector>

#include "framework/ui/UIBase.h"

class CultivateListItem;

/// The cultivation panel. One tab sells the levels of the five lines; the other is the `CustomerPage`.
class UI_Cultivate final : public UIBase {
public:
    static void Describe(Bindings<UI_Cultivate>& bind);
    void Init() override;
    void Enter() override;
    EventTable CtorEvent() override;
    /// The decorations that were bought appear as the panel goes.
    void Release() override;

    /// Buys the second level of the first line.
    void OnClickCultivateListItem1();

private:
    void BuildRows();
    void UpdateButtonState();
    void OnClickCustomerTab() { SelectTab(true); }
    void OnClickOrnamentalTab() { SelectTab(false); }
    void SelectTab(bool customers);
    void OnClickClose();

    /// Of each tab, "1" is the look that can be tapped and "2" the selected one.
    Ref<SceneObject> customerBtn1, customerBtn2, ornamentalBtn1, ornamentalBtn2;
    Ref<SceneObject> customerNav, ornamentalNav;
    Ref<SceneObject> contentContainer;
    /// How many lines the table has.
    int itemCount = 0;
    std::vector<Ref<CultivateListItem>> itemList;
};
