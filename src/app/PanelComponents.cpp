/*
 * Puts the component types of the panels into the catalog, as the last group before LaunchGame
 * loads the first scene. Both whole panels and the smaller pieces used with them are registered,
 * since each is a component in its own right. The calls are grouped by the folder that the headers
 * come from.
 */
#include "app/Components.h"
#include "panels/backpack/PropItem.h"
#include "panels/backpack/UI_KnapsackProp.h"
#include "panels/building/ExhibitionCardItem.h"
#include "panels/building/UI_BuildSuccess.h"
#include "panels/building/UI_Building.h"
#include "panels/building/UI_ChangeBuilinding.h"
#include "panels/cultivation/CultivateListItem.h"
#include "panels/cultivation/CustomerPage.h"
#include "panels/cultivation/UI_Cultivate.h"
#include "panels/events/EventPicture.h"
#include "panels/events/RewardRows.h"
#include "panels/events/UI_MakePropEvent.h"
#include "panels/events/UI_RandomEvent.h"
#include "panels/events/UI_RandomWaJueEvent.h"
#include "panels/exhibits/BuildingCardItem.h"
#include "panels/exhibits/ExhibitNames.h"
#include "panels/exhibits/UI_UpgradeMaterials.h"
#include "panels/exhibits/UI_UpgradeTreasure.h"
#include "panels/figures/FigureSlot.h"
#include "panels/figures/FigureSlot1.h"
#include "panels/figures/MaterItem.h"
#include "panels/figures/UI_Figure.h"
#include "panels/figures/UI_FigureConfig.h"
#include "panels/figures/UI_Upgrade.h"
#include "panels/gifts/UI_DoubleIncome.h"
#include "panels/gifts/UI_GainDiamond.h"
#include "panels/gifts/UI_OffLineReward.h"
#include "panels/gifts/UI_SingleIn.h"
#include "panels/goals/GoalSlot.h"
#include "panels/goals/UI_Achieve.h"
#include "panels/goals/UI_Task.h"
#include "panels/hiring/HireGuestSlot.h"
#include "panels/hiring/UI_HireGuest.h"
#include "panels/levels/UI_LvlUpGrade.h"
#include "panels/levels/UI_MuseumUpgrade.h"
#include "panels/main/Barrage.h"
#include "panels/main/Countdown.h"
#include "panels/main/DoubleIncomeOffer.h"
#include "panels/main/EdgeFade.h"
#include "panels/main/FlyingBonus.h"
#include "panels/main/MoneyBar.h"
#include "panels/main/TopUI.h"
#include "panels/main/UI_Main.h"
#include "panels/main/UpgradeBar.h"
#include "panels/settings/SettingSwitch.h"
#include "panels/settings/UI_Setting.h"
#include "panels/tutorial/UI_Ceshi.h"
#include "panels/tutorial/UI_Guide.h"
#include "panels/wheel/UI_LuckyTurntable.h"

// The types are template arguments, so a misspelt name does not compile, but a panel left out of
// the lists goes unnoticed here.
void RegisterPanelComponents(ComponentCatalog& catalog) {
    catalog.Add<UI_RandomEvent, UI_RandomWaJueEvent, UI_MakePropEvent, EventPicture, RewardRows>();
    catalog.Add<UI_KnapsackProp, PropItem>();
    catalog.Add<UI_LuckyTurntable>();
    // The one call that covers two folders, settings and hiring.
    catalog.Add<UI_Setting, SettingSwitch, UI_HireGuest, HireGuestSlot>();
    catalog.Add<UI_Guide, UI_Ceshi>();
    catalog.Add<UI_Figure, FigureSlot, UI_FigureConfig, FigureSlot1, UI_Upgrade, MaterItem>();
    // No header bears the names of the two slot types; they come in with the goals headers.
    catalog.Add<UI_Achieve, UI_Task, AchieveSlot, AchieveSlot1>();
    // MainScene uses UI_OffLineReward as soon as the main screen is open.
    catalog.Add<UI_SingleIn, UI_DoubleIncome, UI_GainDiamond, UI_OffLineReward>();
    catalog.Add<UI_Building, UI_ChangeBuilinding, ExhibitionCardItem, UI_BuildSuccess>();
    // BuildingCardItem belongs to the exhibits folder despite its name, while ExhibitionCardItem,
    // in the call before, comes from the building folder.
    catalog.Add<UI_UpgradeTreasure, BuildingCardItem, ExhibitNames, UI_UpgradeMaterials>();
    catalog.Add<UI_Main, UpgradeBar, DoubleIncomeOffer, FlyingBonus, Countdown, Barrage, EdgeFade, MoneyBar, TopUI>();
    catalog.Add<UI_Cultivate, CultivateListItem, CustomerPage>();
    catalog.Add<UI_MuseumUpgrade, UI_LvlUpGrade>();
}
