/*
 * Applies the rewards that change the player's possessions: gold, diamonds, influence, exhibits
 * and backpack items. Each effect first changes the player or treasure data and then shows a tip.
 * The museum's variants override only small hooks for the wording, so the change itself is the
 * same in both places. Item tips also depend on the batch size that RewardRunner sets before it
 * applies the effects.
 */
#include "museum/events/PlayerEffects.h"

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/scene/World.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/TipManager.h"
#include "museum/events/EventManager.h"
#include "museum/events/RewardRunner.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"

namespace {

constexpr int kExhibitItemType = 6;
constexpr int kFirstNamedExhibitItem = 6001;
constexpr int kLastNamedExhibitItem = 6008;
constexpr float kItemTipGap = 0.25F;

void Tell(const std::string& tip) {
    TipManager::Instance().ShowMsg(tip);
}

void GiveExhibit(int exhibitId, const ItemConfigData& namedAs) {
    // The id alone decides what is unlocked; the item row only lends its name to the tip.
    TreasureManager::Instance().UnLockTreasureToStoreData(exhibitId);
    Tell(fmt::format("获得宝物 {0}", namedAs.ItemName));
}

/// Of the items in one batch, the first has its tip at once and the others a little later.
void TellInTurn(const std::string& tip) {
    EventManager& events = EventManager::Instance();
    // A single reward needs no spacing and leaves the flag alone. In a batch of three items, the
    // first shows its tip and sets the flag, and the other two find it set and follow after 0.25
    // seconds.
    if (events.BaoXiangCount <= 1) return Tell(tip);
    if (events.ISTipsPopup) return TimerManager::Instance().CreateDelayTimer(kItemTipGap, [tip] { Tell(tip); });
    events.ISTipsPopup = true;
    // Clears the flag after the same gap, so that the next batch can again show its first tip at
    // once.
    TimerManager::Instance().CreateDelayTimer(kItemTipGap, [] { EventManager::Instance().ISTipsPopup = false; });
    Tell(tip);
}

}  // namespace

void AddGoldEffect::EnterEventEffect() {
    auto& player = Module<PlayerModule>();
    player.SetGold(player.Gold() + value);
    Tell(fmt::format("获得金币 {0}", Amount()));
}

std::string AddGoldEffect::Amount() const {
    return std::to_string(value);
}

std::string AddGoldEffects::Amount() const {
    return GameModuleManager::CountToKorM(value);
}

void AddDaimondEffect::EnterEventEffect() {
    auto& player = Module<PlayerModule>();
    player.SetDiamond(player.Diamond() + value);
    // The base class treats a negative value as the price for cancelling a punishment; the
    // museum's class answers false, so its tip keeps one wording.
    Tell(BuysOffPunishment() ? fmt::format("事件惩罚已取消,钻石{0}", value) : fmt::format("获得钻石 {0}", value));
}

void AddExpEffect::EnterEventEffect() {
    Module<PlayerModule>().playerDataAccountExp(value);
    Tell(fmt::format("获得影响力 {0}", value));
}

void TreasurePropEvent::EnterEventEffect() {
    GiveExhibit(value,
                Table<ItemConfigDatabase>().Require(Chance().Range(kFirstNamedExhibitItem, kLastNamedExhibitItem + 1)));
}

void GetGoods::EnterEventEffect() {
    // For an exhibit the id comes from the item's row, not from the amount. It returns early, so
    // exhibits enter neither the backpack nor the tally.
    if (data.ItemType == kExhibitItemType) return GiveExhibit(data.ItemValue, data);
    TreasureManager::Instance().AddKnapsackProp(data.ID, value, true);
    // The tally belongs to the runner that created this effect, so expedition goods and museum
    // goods are listed apart.
    runner.AddGoodsToResultGoodsList(data.ID, value);
    TellInTurn(fmt::format("获得物品 {0}", data.ItemName));
}
