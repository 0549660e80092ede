/*
 * Loads the stands, exhibits and backpack, tops them up from the config tables and applies the
 * changes made to them during play. Init has to read both files before the starting grant, because
 * the grant requires a record for each exhibit row and can put items only into backpack records
 * that exist. A later change edits the record in memory, passes any influence it earns to
 * PlayerModule, and writes the whole save file again.
 */
#include "museum/treasure/TreasureManager.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "config/MuseumTables.h"
#include "config/TreasureTables.h"
#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "engine/services/Preferences.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/save/ConfigManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Saturate.h"
#include "museum/halls/BuildingManager.h"
#include "museum/halls/ExhibitionManager.h"
#include "museum/player/PlayerModule.h"

namespace {

struct ItemGift {
    int id;
    int count;
};

// Installations are recognised by this preference key. Changing the text would make existing ones
// look new and run the starting grant again.
constexpr const char* kGrantedFlag = "IsFirstInfulence";
constexpr double kStartingGold = 100'000;
// Each pair is an item id and a count. An id without a backpack record is passed over silently by
// AddKnapsackProp.
constexpr ItemGift kStarterItems[] = {{1001, 5}, {1002, 5}, {1003, 5}, {2001, 5}, {2002, 3}, {2003, 10}};

// What the developer aids give.
constexpr int kTestExhibit = 99004;
constexpr ItemGift kTestMaterial = {2003, 10};
constexpr int kTestItemCount = 100;
constexpr double kTestMoney = 1'000'000;

// Builds the stands and exhibits as the tables define them for a new game. The result also serves
// to find what an existing save lacks, so it is made on each load.
BuildingsStoreData NewBuildings() {
    BuildingsStoreData buildings;
    for (const ShowTableConfigData* row : Table<ShowTableConfigDatabase>().FindAll()) {
        // Stand ids are counted, not read from the table: the list's size before the push plus
        // one, so the first row gets 1 and the third gets 3. A row inserted in the middle would
        // shift the ids after it, and these would then match the wrong saved stands.
        buildings.showTableDataList.push_back({.ID = static_cast<int>(buildings.showTableDataList.size()) + 1,
                                               .Driection = row->DirecTion,
                                               .TreasureID = row->TreasureID,
                                               .Unlock = row->Unlock,
                                               .UnlockLevel = row->UnlockLevel});
    }
    const auto& rows = Table<TreasureUpGradeConfigDatabase>().FindAll();
    const auto& starts = Table<TreasureConfigDatabase>().FindAll();
    // The loop below reads both lists with one index, so a shorter second list would be read past
    // its end. Surplus rows in it are ignored.
    if (starts.size() < rows.size()) Fail("{} has too few rows", TreasureConfigDatabase::DATA_PATH);
    // Rows are paired by position, not by ID: row i of both tables has to describe the same
    // exhibit, and neither list may have been reordered before this runs.
    for (size_t i = 0; i < rows.size(); ++i) {
        buildings.treasureDataList.push_back({.ID = rows[i]->ID,
                                              .TreasureName = rows[i]->TreasureName,
                                              .DriecTion = rows[i]->DirecTion,
                                              .LevelNow = 1,
                                              .InfulenceNow = 1,
                                              .CoinsNow = 1,
                                              .TreasureState = starts[i]->TreasureState,
                                              .ShowTableID = rows[i]->ShowTableId,
                                              .IsHave = starts[i]->IsHave});
    }
    return buildings;
}

KnapsackData NewKnapsack() {
    KnapsackData knapsack;
    for (const ItemConfigData* row : Table<ItemConfigDatabase>().FindAll()) {
        knapsack.PropDataList.push_back({.ID = row->ID, .ItemName = row->ItemName, .PropType = row->ItemType});
    }
    return knapsack;
}

/// A save knows nothing of rows that the tables gained after it was made. Tells whether there were any.
template <class Record>
bool AddMissing(std::vector<Record>& records, const std::vector<Record>& fresh) {
    const size_t known = records.size();
    for (const Record& record : fresh) {
        // Only the ID is compared, so a saved record keeps its values even if its row has changed
        // since. With 1 and 2 saved and 1, 2 and 3 fresh, just 3 is appended. The search covers
        // records added in this loop, so an ID repeated in the fresh list goes in once.
        if (std::ranges::count(records, record.ID, &Record::ID) == 0) records.push_back(record);
    }
    return records.size() > known;
}

/// An exhibit that the tables do not have can be neither shown nor paid for, so it goes into store. Its record stays.
void StoreUnknownExhibits(BuildingsStoreData& buildings) {
    const auto isUnknown = [](int id) { return !Table<TreasureUpGradeConfigDatabase>().GetDataByKey(id); };
    // A stand and an exhibit each keep their own note of the display, so both lists have to be
    // cleared.
    for (ShowTableData& stand : buildings.showTableDataList) {
        if (isUnknown(stand.TreasureID)) stand.TreasureID = 0;
    }
    for (TreasureData& exhibit : buildings.treasureDataList) {
        if (isUnknown(exhibit.ID)) exhibit.TreasureState = 0;
    }
}

}  // namespace

void TreasureManager::Init() {
    ReadLocalData();
    ReadKnapsackData();
    IntiInfulence();
}

void TreasureManager::OnFrame() {
    const Input& input = World::Current().GetInput();
    if (input.WasKeyPressed("Z")) UIManager::Instance().OpenUI("UI_UpgradeTreasure");
    if (input.WasKeyPressed("X")) UnLockTreasureToStoreData(kTestExhibit);
    if (input.WasKeyPressed("B")) AddKnapsackProp(kTestMaterial.id, kTestMaterial.count, true);
}

void TreasureManager::SaveData() {
    ConfigManager::Instance().WriteFile(buildingData, BuildingsStoreData::kFileName);
}

void TreasureManager::SaveKnapsackData() {
    ConfigManager::Instance().WriteFile(knapsackData, KnapsackData::kFileName);
}

void TreasureManager::UnLockTreasureToStoreData(int treasureId) {
    TreasureData* exhibit = GetTreasureDataByID(treasureId);
    // An exhibit that is already owned stops here, which keeps its influence and achievement from
    // being granted twice. An unknown id stops here as well; the file is written in both cases.
    if (!exhibit || exhibit->IsHave == 1) return SaveData();
    // Requiring the row before the first assignment means that a missing row raises its error
    // while the record is still unchanged.
    const ExhibitRow& row = Table<TreasureUpGradeConfigDatabase>().Require(treasureId);
    exhibit->LevelNow = 1;
    exhibit->IsHave = 1;
    Module<PlayerModule>().playerDataAccountExp(GetCurrentInfluenceByLevel(*exhibit, row));
    Module<PlayerModule>().addAchieve(eAchieveType::Treasure_N, 1);
    SaveData();
}

void TreasureManager::AddTreasureToStoreData(const ExhibitRow& row) {
    TreasureData* exhibit = GetTreasureData(row);
    if (!exhibit) return SaveData();
    exhibit->IsHave = 1;
    if (exhibit->LevelNow < row.Max) {
        // The player already has the influence of the old level, so only the difference is paid:
        // going from 120 to 150 gives 30. The old value must be taken before the level rises, and
        // holding it as a double keeps the subtraction from overflowing.
        const double before = GetCurrentInfluenceByLevel(*exhibit, row);
        ++exhibit->LevelNow;
        Module<PlayerModule>().playerDataAccountExp(SaturateToInt(GetCurrentInfluenceByLevel(*exhibit, row) - before));
    } else {
        // At the cap nothing is paid, and a saved level above the row's Max is brought down to it.
        exhibit->LevelNow = row.Max;
    }
    exhibit->InfulenceNow = GetCurrentInfluenceByLevel(*exhibit, row);
    SaveData();
}

// Only the first stand of that level is opened. The record is changed and saved before the two
// managers are told, so they find it open if they look.
void TreasureManager::UnlickTable(int level) {
    ShowTableData* stand = GetShowTableDataByLevel(level);
    if (!stand) return;
    stand->Unlock = 1;
    SaveData();
    BuildingManager::Instance().UpDataBuildingTable(level);
    ExhibitionManager::Instance().LevelUp();
}

void TreasureManager::TreasureSort(std::vector<const ExhibitRow*>& rows) {
    // An error in the middle of a sort could lose rows, so a missing record has to show before it.
    for (const ExhibitRow* row : rows) RequireTreasureData(*row);
    std::ranges::stable_sort(rows, [this](const ExhibitRow* first, const ExhibitRow* second) {
        const TreasureData &a = RequireTreasureData(*first), &b = RequireTreasureData(*second);
        // The first two fields are swapped between the sides, which makes them sort downwards,
        // while ID sorts upwards. Of two owned exhibits, level 3 with id 7 comes before level 2
        // with id 5; at equal levels id 5 comes first.
        return std::tie(b.IsHave, b.LevelNow, a.ID) < std::tie(a.IsHave, a.LevelNow, b.ID);
    });
}

void TreasureManager::AddKnapsackProp(int prop, int muber, bool IsAdd) {
    if (PropData* entry = GetKnapsackPropData(prop)) {
        // As a double, the count can be added to or reduced by any int without overflow before it
        // is converted back.
        const double held = entry->Number;
        if (IsAdd) {
            entry->IsHave = 1;
            entry->Number = SaturateToInt(held + muber);
        } else if (entry->IsHave == 1) {
            // Taking 5 from 3 leaves 0 and reports no shortage, so a caller that needs the full
            // amount has to check the count first. An item whose IsHave is not 1 stays as it is.
            entry->Number = std::max(0, SaturateToInt(held - muber));
        }
    }
    SaveKnapsackData();
}

void TreasureManager::AddAllProp() {
    for (const ItemConfigData* item : ItemConfigDataList()) AddKnapsackProp(item->ID, kTestItemCount, true);
}

void TreasureManager::AddAllGolds() {
    Module<PlayerModule>().SetGold(Module<PlayerModule>().Gold() + kTestMoney);
    Module<PlayerModule>().SetDiamond(Module<PlayerModule>().Diamond() + kTestMoney);
}

void TreasureManager::ReadLocalData() {
    auto stored = ConfigManager::Instance().ReadFile<BuildingsStoreData>(BuildingsStoreData::kFileName);
    // Without a stored file the lists start empty and AddMissing fills them completely, so a new
    // game and an old save take the same path.
    buildingData = std::move(stored).value_or(BuildingsStoreData{});
    const BuildingsStoreData fresh = NewBuildings();
    // Both calls need to run. Joined directly with ||, the second would be skipped whenever the
    // first had added something.
    const bool newStands = AddMissing(buildingData.showTableDataList, fresh.showTableDataList);
    const bool newExhibits = AddMissing(buildingData.treasureDataList, fresh.treasureDataList);
    StoreUnknownExhibits(buildingData);
    // Putting unknown exhibits into store does not cause a write by itself; it is repeated on each
    // load and reaches the file with the next save.
    if (newStands || newExhibits) SaveData();
}

void TreasureManager::ReadKnapsackData() {
    auto stored = ConfigManager::Instance().ReadFile<KnapsackData>(KnapsackData::kFileName);
    knapsackData = std::move(stored).value_or(KnapsackData{});
    AddMissing(knapsackData.PropDataList, NewKnapsack().PropDataList);
    SaveKnapsackData();
}

void TreasureManager::IntiInfulence() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.HasKey(kGrantedFlag)) return;
    PlayerModule& player = Module<PlayerModule>();
    for (const ExhibitRow* row : TreasureUpGradeConfigList()) {
        const TreasureData& exhibit = RequireTreasureData(*row);
        // Exhibits owned from the start never pass through UnLockTreasureToStoreData, so their
        // influence is credited here.
        if (exhibit.IsHave == 1) player.playerDataAccountExp(GetCurrentInfluenceByLevel(exhibit, *row));
    }
    for (const auto [id, count] : kStarterItems) AddKnapsackProp(id, count, true);
    // The grant runs again when the preferences are lost, and must not make a rich player poor.
    player.SetGold(std::max(player.Gold(), kStartingGold));
    // The gold has to be in its file before the flag says that it was given.
    player.SaveData();
    preferences.SetInt(kGrantedFlag, 1);
}
