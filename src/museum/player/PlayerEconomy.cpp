/*
 * Reads and changes the player's currencies, experience and levels, and works out the income from
 * them. Gold and account experience belong to the current scene, while diamonds, influence and the
 * levels belong to the player. Setters limit the value first, then store it, and only then tell
 * the interface. Those for player values save at once; those for scene values do not save here.
 */
#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "config/MuseumTables.h"
#include "config/ProgressTables.h"
#include "config/SettingTables.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/PlayerStoreData.h"
#include "museum/scene/GameManager.h"

namespace {

constexpr float kOnlineIncomeFactor = 1.1f;

}  // namespace

double PlayerModule::Gold() const {
    return CurrentScene().Gold;
}

void PlayerModule::SetGold(double gold) {
    // Spending more than there is ends at zero: 50 less 80 is stored as 0.
    CurrentScene().Gold = std::max(0.0, gold);
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_MONEY_BAR);
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_MAIN_HIRE);
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_HIRE_GUEST_BUTTON_STATE);
    // Starts the count at the first change and leaves a running one alone, so frequent changes do
    // not keep resetting it.
    if (!sinceGoldChange) sinceGoldChange = 0;
}

double PlayerModule::Diamond() const {
    return playerData->ownItem[PlayerStoreData::kDiamondSlot];
}

void PlayerModule::SetDiamond(double diamonds) {
    playerData->ownItem[PlayerStoreData::kDiamondSlot] = std::max(0.0, diamonds);
    SaveData();
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_MONEY_BAR);
    GameManager::Instance().GetCultivatRedPointState();
}

void PlayerModule::playerDataAccountExp(int num) {
    playerData->SetAccountExp(Influence() + num);
    SaveData();
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_MONEY_BAR);
}

void PlayerModule::playerDataRemoveExp(int num) {
    playerData->SetAccountExp(Influence() - num);
    SaveData();
}

// Influence is the account experience stored with the player. It is a different number from this
// class's own AccountExp, which belongs to the scene.
double PlayerModule::Influence() const {
    return playerData->AccountExp();
}

double PlayerModule::AccountExp() const {
    return CurrentScene().accountExp;
}

void PlayerModule::SetAccountExp(double exp) {
    const AccountConfigData& row = Table<AccountConfigDatabase>().Require(AccountLvl());
    // Keeps the value within the current level's range: with 100 to 200, 250 becomes 200 and 40
    // becomes 100. Experience alone therefore does not raise the level.
    const double clamped = std::min(std::max(exp, row.ExpMin), row.ExpMax);
    // The exchange stores the new value and yields the old one, so the event goes out only on a
    // real change.
    if (std::exchange(CurrentScene().accountExp, clamped) != clamped) {
        UIManager::Instance().SendUIEvent(GameEvent::UPDATE_MONEY_BAR);
    }
}

int PlayerModule::AccountLvl() const {
    return playerData->mLevel();
}

void PlayerModule::SetAccountLvl(int level) {
    playerData->SetmLevel(level);
    SaveData();
}

float PlayerModule::getLvlExpDelta() const {
    const LevelUpConfigData& row = Table<LevelUpConfigDatabase>().Require(AccountLvl());
    const double start = row.MinEffect;
    // The share of the current level that is done: with a range of 100 to 300, an influence of 150
    // gives 0.25. It is not limited, so 400 would give 1.5.
    return static_cast<float>((Influence() - start) / (row.MaxEffect - start));
}

bool PlayerModule::canLvlUpgrade() const {
    const auto& rows = Table<LevelUpConfigDatabase>().FindAll();
    // Takes the last row as the highest level, so the table must be in level order. An empty table
    // allows no upgrade.
    return !rows.empty() && AccountLvl() != rows.back()->Key;
}

const LevelUpConfigData* PlayerModule::GetLevelUpDate() const {
    return Table<LevelUpConfigDatabase>().GetDataByKey(AccountLvl());
}

double PlayerModule::getLvlUpgradeReward() const {
    const AccountConfigData* row = Table<AccountConfigDatabase>().GetDataByKey(AccountLvl());
    // A level without a row has no reward; this does not fail.
    return row ? row->RewardCount : 0;
}

int PlayerModule::GetMapLevel() const {
    return playerData->mapLevel();
}

void PlayerModule::SetMapLevel(int level) {
    playerData->SetmapLevel(level);
    SaveData();
}

const MapControlConfigData* PlayerModule::GetMapControlConfigDate(int id) const {
    return Table<MapControlConfigDatabase>().GetDataByKey(id);
}

double PlayerModule::OnlineIncome() const {
    const double ticket = Table<ExhibitConfigDatabase>().Require(GetPriceLevel()).costPara;
    const int spots = GameManager::Instance().GetFreeVisitComCout();
    // A ticket of 20, 5 free spots and a visitTime of 10 give 20 * 1.1 * 5 / 10 = 11. The ticket
    // is a double, so the division keeps its fraction; visitTime must not be 0.
    return ticket * kOnlineIncomeFactor * spots / GameModuleManager::GlobalData().visitTime;
}

double PlayerModule::OfflineIncome() const {
    // Uses the spots that are free at the moment of the call. With a rate of 0.5, an online income
    // of 11 becomes 5.5.
    return OnlineIncome() * GameModuleManager::GlobalData().OffRewardRate;
}
