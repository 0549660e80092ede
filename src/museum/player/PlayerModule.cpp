/*
 * Loads, creates and saves the player's record and runs its timers. `Init` sorts the Deco rows
 * into their lines and then calls `ReadData`, which takes over the stored record or, without one,
 * has `StartNewGame` build it. After that `OnUpdate` saves at a fixed interval, which covers the
 * setters that do not save themselves, and gathers gold changes into one event for the upgrade
 * bars.
 */
#include "museum/player/PlayerModule.h"

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "engine/services/Localisation.h"
#include "framework/save/ConfigManager.h"
#include "framework/time/TimeDifferenceManager.h"
#include "framework/ui/UIManager.h"
#include "museum/save/PlayerStoreData.h"

namespace {

constexpr float kAutosaveSeconds = 2;
constexpr float kUpgradeBarRefreshSeconds = 1;
constexpr int kHalls = 3;
constexpr int kSpotsPerHall = 10;
constexpr int kStartingSpots = 4;

ExhibitionStoreData NewHall(int id) {
    ExhibitionStoreData hall{.ID = id, .IsUnLock = id == 1};
    for (int spot = 1; spot <= kSpotsPerHall; ++spot) {
        // A new game starts with spots 1 to 4 of hall 1 open. Spots 5 to 10 and the whole of halls
        // 2 and 3 stay locked.
        const bool open = hall.IsUnLock && spot <= kStartingSpots;
        hall.VisitSpotDataList.push_back({.ID = spot, .IsUnLock = open, .IsFree = open});
    }
    return hall;
}

SceneData NewMuseum() {
    SceneData museum{.ID = 1, .PriceLevel = 1, .SpeedLevel = 1, .EquipmentLevel = 1, .CultivateData = {1, 1, 1, 1, 1}};
    for (int hall = 1; hall <= kHalls; ++hall) museum.exhibitionList.push_back(NewHall(hall));
    return museum;
}

/// Each visitor kind at its first row.
std::vector<CustomerData> NewCustomers() {
    std::vector<CustomerData> customers;
    for (const CustomerConfigData* row : Table<CustomerConfigDatabase>().FindAll()) {
        // A row counts as a new kind only if its type is above the last one added, so the table
        // must list types in ascending order. Types 1, 1, 2, 2, 3 give three entries.
        const int highestType = customers.empty() ? 0 : customers.back().type;
        if (row->type > highestType) customers.push_back({.type = row->type, .ID = row->Id, .Level = 1});
    }
    return customers;
}

}  // namespace

PlayerModule::PlayerModule() : playerData(std::make_unique<PlayerStoreData>()) {}

// Defined here because the header only declares `PlayerStoreData`, and `unique_ptr` needs the
// complete type to delete it.
PlayerModule::~PlayerModule() = default;

void PlayerModule::Init(GameModuleManager& moduleManager) {
    for (size_t line = 0; line < kCultivateLines; ++line) {
        // The lines are numbered from 1 in the table and from 0 in the array.
        cultivateTypeList[line] = Table<DecoConfigDatabase>().FindAll(
            [&](const DecoConfigData& row) { return row.CultivteID == static_cast<int>(line) + 1; });
    }
    BaseModule::Init(moduleManager);
    ReadData();
}

void PlayerModule::OnUpdate() {
    const float delta = FrameSeconds();
    sinceAutosave += delta;
    if (sinceAutosave >= kAutosaveSeconds) {
        // Starting again from 0 drops the overshoot, so saves are at least two seconds apart and
        // up to a frame more.
        sinceAutosave = 0;
        SaveData();
    }
    // Empty means that nothing is waiting to be reported. At 0.4 seconds a frame the sum goes 0.4,
    // 0.8, 1.2, and the third frame sends one event, however many changes came before it.
    if (sinceGoldChange && (*sinceGoldChange += delta) >= kUpgradeBarRefreshSeconds) {
        sinceGoldChange.reset();
        UIManager::Instance().SendUIEvent(GameEvent::UPDATE_MAIN_PRICE_EQUIP);
    }
}

void PlayerModule::ReadData() {
    if (auto stored = ConfigManager::Instance().ReadFile<PlayerStoreData>(PlayerStoreData::kFileName)) {
        // Checked before the record is taken over, as later code indexes both lists. A record that
        // fails here is reported and not replaced by a new game.
        if (stored->SceneDataList.empty() || stored->ownItem.size() <= PlayerStoreData::kDiamondSlot) {
            Fail("{}: the record has no museum or no diamond balance", PlayerStoreData::kFileName);
        }
        *playerData = std::move(*stored);
    } else {
        StartNewGame();
    }
    if (playerData->userLanguage) Localisation::Instance().SetLanguage(*playerData->userLanguage);
}

void PlayerModule::SaveData() {
    ConfigManager::Instance().WriteFile(*playerData, PlayerStoreData::kFileName);
}

SceneData& PlayerModule::GetSceneDataByIndex(int sceneIndex) {
    return playerData->GetSceneDataByIndex(sceneIndex);
}

void PlayerModule::StartNewGame() {
    *playerData = {};
    playerData->SceneDataList.push_back(NewMuseum());
    playerData->CustomerDataList = NewCustomers();
    // One reading serves both stamps, so a new player starts with no time between them.
    playerData->offlineTime = playerData->loadingTime = TimeDifferenceManager::GetWebTime();
    playerData->userLanguage = Localisation::SystemLanguage();
    SetGold(0);
    UnlockTheCustomer(0, true);
    // This makes the first save, so no file ever holds a half-made game.
    addAchieve(eAchieveType::Level_N, 1);
}

SceneData& PlayerModule::CurrentScene() const {
    return playerData->GetSceneDataByIndex(currentSceneIndex);
}

// Saves before sending the event, so the record is already written when the red dots are worked
// out again.
void PlayerModule::SaveAndRefreshRedDots() {
    SaveData();
    UIManager::Instance().SendUIEvent(GameEvent::REFRESH_MAIN_REDPOINT);
}
