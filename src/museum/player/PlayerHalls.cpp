/*
 * Opens halls and visit spots, records which visitor kinds the player has, and prices the next
 * hire. The changes go straight into the current scene or the player's record and are then saved,
 * except for the first visitor kind of a new game. `UnlockTable` also raises two cultivation
 * levels and hands the resulting spawn time and queue length to the `GameManager`, so the running
 * scene follows the record.
 */
#include <algorithm>
#include <cmath>

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "config/SettingTables.h"
#include "engine/core/Error.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/PlayerStoreData.h"
#include "museum/scene/GameManager.h"

namespace {

// What the first exhibit in hall 2 or 3 brings.
constexpr size_t kSpotsOfANewHall = 7;
// Levels, not seconds: `GetSolicitCustomer` looks up the spawn time that belongs to them.
constexpr int kSpawnLevelWithHall2 = 4;
constexpr int kSpawnLevelWithHall3 = 7;
// Both queue levels lie in the range where `GetWaitNumber` returns the level itself, so they are
// also the queue lengths 10 and 15.
constexpr int kLongQueueLevel = 10;
constexpr int kLongestQueueLevel = 15;

}  // namespace

std::vector<ExhibitionStoreData>& PlayerModule::GetSceneExhibitionDatas() {
    return CurrentScene().exhibitionList;
}

void PlayerModule::UnlockTable(int index) {
    if (index == 1) return;
    GameManager& game = GameManager::Instance();
    if (index == 2 || index == 3) {
        // `index` counts halls from 1 and the list from 0. `at` throws if the scene has no such
        // hall.
        auto& spots = GetSceneExhibitionDatas().at(static_cast<size_t>(index - 1)).VisitSpotDataList;
        for (size_t i = 0; i < std::min(kSpotsOfANewHall, spots.size()); ++i)
            spots[i].IsUnLock = spots[i].IsFree = true;

        // These levels can be bought too, and a gift never takes any away.
        int& spawn = CurrentScene().CultivateData.SolicitCustomerLevel;
        int& queue = CurrentScene().CultivateData.WaitNumberLevel;
        spawn = std::max(spawn, index == 2 ? kSpawnLevelWithHall2 : kSpawnLevelWithHall3);
        // The queue depends on its present level and not on which hall opens. From level 1 the
        // first gift gives 10 and the next 15; a bought 12 goes to 15, and 18 stays 18.
        queue = queue < kLongQueueLevel ? kLongQueueLevel : std::max(queue, kLongestQueueLevel);
        // Must come after the levels are raised, because both getters read them from the scene.
        game.SetRefreshTime(GetSolicitCustomer());
        game.SetMaxQueueNumber(GetWaitNumber());
    }
    SaveData();
    game.InitPointes();
}

void PlayerModule::SetExhibitionLockState(const ExhibitConfigData& configdata, bool isLock) {
    auto& halls = GetSceneExhibitionDatas();
    const auto hall = std::ranges::find(halls, configdata.RoomNum, &ExhibitionStoreData::ID);
    if (hall == halls.end())
        Fail("equipment level {} names the missing hall {}", configdata.expoLv, configdata.RoomNum);
    hall->IsUnLock = isLock;
    // Only a spot that is still locked matches. Applying the same row again therefore leaves
    // `IsFree` alone on a spot that is already open.
    const auto spot = std::ranges::find_if(hall->VisitSpotDataList, [&](const VisitSpotData& candidate) {
        return !candidate.IsUnLock && candidate.ID == configdata.npcPara;
    });
    if (spot != hall->VisitSpotDataList.end()) spot->IsUnLock = spot->IsFree = true;
    SaveData();
}

void PlayerModule::UnlockTheCustomer(int inID, bool Isfirst) {
    const auto& rows = Table<CustomerConfigDatabase>().FindAll();
    if (Isfirst && rows.empty()) Fail("{} has no rows", CustomerConfigDatabase::DATA_PATH);
    // `try_emplace` makes a repeated unlock harmless to the existing entry. `StartNewGame` uses
    // the `Isfirst` path, and its closing `addAchieve` does the save.
    playerData->dicGuest.try_emplace(Isfirst ? rows.front()->Id : inID, 1);
    if (!Isfirst) SaveData();
}

bool PlayerModule::isHaveGuestInDic(int inID) const {
    return playerData->dicGuest.contains(inID);
}

int PlayerModule::MaxGuestLvl() const {
    int highest = 0;
    for (const auto& owned : playerData->dicGuest) {
        // Ids that have no row in the table are skipped. With no known kind the result is 0.
        if (const CustomerConfigData* row = GetCustomerConfigDate(owned.first)) highest = std::max(highest, row->level);
    }
    return highest;
}

void PlayerModule::SetCustomerData(const CustomerConfigData& data) {
    const auto kind = std::ranges::find(playerData->CustomerDataList, data.type, &CustomerData::type);
    // Replaces the entry of the same `type`; a kind that is not in the list is not added.
    if (kind != playerData->CustomerDataList.end()) *kind = {.type = data.type, .ID = data.Id, .Level = data.level};
    SaveData();
}

const std::vector<CustomerData>& PlayerModule::GetCustomerDataList() const {
    return playerData->CustomerDataList;
}

const CustomerConfigData* PlayerModule::GetCustomerConfigDate(int id) const {
    return Table<CustomerConfigDatabase>().GetDataByKey(id);
}

double PlayerModule::HireGuestGold() const {
    const GlobalConfigData& global = GameModuleManager::GlobalData();
    // The price grows exponentially with the hires made. With parameters 100 and 0.1, no hires
    // cost 100, and five cost 100 * e^0.5 = 164.9, rounded up to 165.
    const float growth = std::exp(global.guestHireParam2 * static_cast<float>(playerData->hireGuestCount));
    return std::ceil(global.guestHireParam1 * growth);
}

bool PlayerModule::isGoldEnoughHireGuest() const {
    return Gold() >= HireGuestGold();
}
