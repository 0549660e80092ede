/*
 * Serves as the lookup half of TreasureManager. Saved records are found by one shared linear
 * search through the lists in buildingData and knapsackData, and come back as pointers into those
 * lists, so a caller edits the live record and not a copy. Config rows are read-only and come from
 * their tables, by key or, for an item's value, by a predicate.
 */
#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "config/MuseumTables.h"
#include "config/TreasureTables.h"
#include "engine/core/Error.h"
#include "museum/treasure/TreasureManager.h"

namespace {

// The member pointer is the search's projection, which lets the same code match on ID and on
// UnlockLevel. The result points into the vector, so appending to that vector can leave it
// dangling.
template <class Record>
Record* FindRecord(std::vector<Record>& records, int Record::*field, int value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

TreasureData* TreasureManager::GetTreasureData(const ExhibitRow& row) {
    return GetTreasureDataByID(row.ID);
}

TreasureData* TreasureManager::GetTreasureDataByID(int id) {
    return FindRecord(buildingData.treasureDataList, &TreasureData::ID, id);
}

TreasureData& TreasureManager::RequireTreasureData(const ExhibitRow& row) {
    TreasureData* exhibit = GetTreasureData(row);
    if (!exhibit) Fail("{} has no record of exhibit {}", BuildingsStoreData::kFileName, row.ID);
    return *exhibit;
}

ShowTableData* TreasureManager::GetShowTableDataByID(int id) {
    return FindRecord(buildingData.showTableDataList, &ShowTableData::ID, id);
}

// When several stands share an unlock level, the first in list order is the one found.
ShowTableData* TreasureManager::GetShowTableDataByLevel(int lockLevel) {
    return FindRecord(buildingData.showTableDataList, &ShowTableData::UnlockLevel, lockLevel);
}

PropData* TreasureManager::GetKnapsackPropData(int propId) {
    return FindRecord(knapsackData.PropDataList, &PropData::ID, propId);
}

// An item without a record counts as 0 held.
int TreasureManager::GetKnapsackPropNymber(int propId) {
    const PropData* entry = GetKnapsackPropData(propId);
    return entry ? entry->Number : 0;
}

// The reference is mutable, so sorting through it reorders the table's own list for its other
// readers too.
std::vector<const TreasureUpGradeConfigData*>& TreasureManager::TreasureUpGradeConfigList() const {
    return Table<TreasureUpGradeConfigDatabase>().FindAll();
}

const std::vector<const TreasureConfigData*>& TreasureManager::GetTreasureConfigList() const {
    return Table<TreasureConfigDatabase>().FindAll();
}

const std::vector<const ItemConfigData*>& TreasureManager::ItemConfigDataList() const {
    return Table<ItemConfigDatabase>().FindAll();
}

const TreasureUpGradeConfigData* TreasureManager::GetUpGradeTreasureData(int id) const {
    return Table<TreasureUpGradeConfigDatabase>().GetDataByKey(id);
}

const TreasureConfigData* TreasureManager::GetTreasureConfig(int id) const {
    return Table<TreasureConfigDatabase>().GetDataByKey(id);
}

const ShowTableConfigData* TreasureManager::GetShowTableConfigByID(int id) const {
    return Table<ShowTableConfigDatabase>().GetDataByKey(id);
}

const ItemConfigData* TreasureManager::GetItemConfigData(int ItemId) const {
    return Table<ItemConfigDatabase>().GetDataByKey(ItemId);
}

// Matches the row's ItemValue, not its key, despite the parameter's name.
const ItemConfigData* TreasureManager::GetItemConfigDataByValue(int ItemId) const {
    return Table<ItemConfigDatabase>().Find([&](const ItemConfigData& item) { return item.ItemValue == ItemId; });
}

const BreakItemConfigData* TreasureManager::GetBreakItemConfigData(int BreakItemId) const {
    return Table<BreakItemConfigDatabase>().GetDataByKey(BreakItemId);
}
