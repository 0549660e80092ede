/*
 * Collects free rewards by asking the game's data first and tapping only when something is
 * waiting. An errand with nothing to do returns false before its first tap, so the main screen is
 * untouched for the next one. Panels opened on the way are left for the caller to close.
 */
#include "scenarios/bot/Collector.h"

#include <algorithm>

#include "config/ItemTables.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"
#include "playtest/Screen.h"
#include "scenarios/bot/Hands.h"

namespace {

constexpr int kBoxType = 4;
constexpr float kSpinSeconds = 5;

}  // namespace

bool Collector::SignIn() {
    if (Module<PlayerModule>().isHaveSingleInToday()) return false;
    hands.Tap("UI_Main/SignInBtn");
    hands.Tap("UI_SingleIn/ClaimBtn");
    return true;
}

bool Collector::ClaimGoals() {
    const auto& player = Module<PlayerModule>();
    const bool achievement = player.IsThereAnyAchieveCanGetReward();
    if (!achievement && !player.IsThereAnyTaskCanGetReward()) return false;
    hands.Tap(achievement ? "UI_Main/AchieveBtn" : "UI_Main/TaskBtn");
    // What can be claimed is listed first.
    const std::string_view claim = achievement ? "UI_Achieve/ClaimBtn" : "UI_Task/ClaimBtn";
    // The button is looked up again after each tap, and the loop ends when the one now found at
    // that path is disabled.
    do {
        hands.Tap(claim);
    } while (Hands::Find(claim).Get<Button>().IsInteractable());
    return true;
}

bool Collector::SpinWheel() {
    if (!Module<PlayerModule>().IsCanLuckyTurnFree()) return false;
    hands.Tap("UI_Main/WheelBtn");
    hands.Tap("UI_LuckyTurntable/StartBtn");
    // Keeps the panel open during the spin, as the bot's next step would close it.
    hands.Wait(kSpinSeconds);
    return true;
}

bool Collector::OpenBox() {
    const auto& items = TreasureManager::Instance().GetKnapsackData().PropDataList;
    const auto box =
        std::ranges::find_if(items, [](const PropData& item) { return item.PropType == kBoxType && item.Number > 0; });
    if (box == items.end()) return false;
    // The name is taken before any tap, because taps run the game and may change the item list.
    const std::string& name = TreasureManager::Instance().GetItemConfigData(box->ID)->ItemName;
    hands.Tap("UI_Main/KnapsackBtn");
    hands.Tap("UI_KnapsackProp/ExprotBtn");
    const std::vector<SceneObject*> cells = Hands::Find("UI_KnapsackProp/Content2").Children();
    const auto cell =
        std::ranges::find(cells, name, [](SceneObject* each) { return Screen::TextOf(each->Find("Name")); });
    // If no cell bears the name, the index equals the size and at() throws instead of reading past
    // the end.
    hands.Tap(*cells.at(static_cast<std::size_t>(cell - cells.begin())));
    hands.Tap("UI_KnapsackProp/GetButton");
    return true;
}
