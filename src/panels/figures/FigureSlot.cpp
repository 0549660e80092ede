/*
 * Adds to the explorer card a sign that its next star can be paid for, and on a tap hands the
 * explorer to FigureModule and opens the star-up panel.
 */
#include "panels/figures/FigureSlot.h"

#include <algorithm>

#include "config/ExpeditionTables.h"
#include "engine/scene/Bindings.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/figures/FigureModule.h"
#include "panels/figures/StarPrice.h"
#include "panels/figures/UI_Upgrade.h"

void FigureSlot::Describe(Bindings<FigureSlot>& bind) {
    bind.Handler("OnClick", &FigureSlot::OnClick);
}

void FigureSlot::SetMessage(const CharacterConfigData& row) {
    // Must come first: it stores the row that IsEffGameShow reads through GetDate.
    FigureCard::SetMessage(row);
    ShowMarkInsteadOfButton(row.Max == 1);
    const bool affordable = IsEffGameShow();
    for (const char* name : {"shengji", "EffGame"}) Object().Find(name).SetActive(affordable);
}

bool FigureSlot::IsEffGameShow() const {
    const std::optional<StarPrice> price = NextStarPrice(*GetDate());
    // Without a next price the answer is false. A cost whose id has no item row does not stand in
    // the way.
    return price && std::ranges::all_of(*price, [](const StarCost& cost) {
               return !Module<FigureModule>().GetItemConfigDate(cost.id) || cost.IsMet();
           });
}

void FigureSlot::OnClick() {
    PlaySound(Click::kAction);
    // The action is cleared before it runs, so one that sets a new action keeps it for the
    // following tap.
    if (const Callback<> action = std::exchange(newAction, nullptr)) action();
    Module<FigureModule>().SetUpgradeDate(GetDate());
    UIManager::Instance().OpenUI<UI_Upgrade>();
}
