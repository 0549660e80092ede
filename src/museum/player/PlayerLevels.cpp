/*
 * Reads and raises the levels the player buys and turns cultivation levels into their effects.
 * Price, equipment and speed share one cap, the number of exhibit rows; the five cultivation lines
 * take their effect from the Deco row that matches both line and level. The setters change the
 * current scene's record in place and do not save, leaving that to the autosave in `OnUpdate`.
 */
#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "museum/player/PlayerModule.h"

namespace {

/// The `CultivteID` of the Deco rows.
enum CultivateLine { kSpawnInterval = 1, kQueueLength, kExtraPrice, kExtraExp, kOfflineTime };

/// From this level on the queue is as long as the level, whatever the table says.
constexpr int kFirstLiteralQueueLevel = 10;

}  // namespace

int PlayerModule::GetPriceLevel() const {
    return CurrentScene().PriceLevel;
}

int PlayerModule::SetPriceLevel() {
    return RaiseUpToCap(CurrentScene().PriceLevel);
}

int PlayerModule::GetEquipmentLevel() const {
    return CurrentScene().EquipmentLevel;
}

int PlayerModule::SetEquipmentLevel() {
    return RaiseUpToCap(CurrentScene().EquipmentLevel);
}

int PlayerModule::GetSpeedLevel() const {
    return CurrentScene().SpeedLevel;
}

int PlayerModule::SetSpeedLevel() {
    return RaiseUpToCap(CurrentScene().SpeedLevel);
}

int PlayerModule::GetExhibitionDataListCount() const {
    return Table<ExhibitConfigDatabase>().GetCount();
}

// `level` refers to the field in the scene's record, so the increment is the change itself. With
// 30 exhibit rows, 29 becomes 30 and 30 stays 30, and the caller gets the resulting level in
// either case.
int PlayerModule::RaiseUpToCap(int& level) const {
    if (level < GetExhibitionDataListCount()) ++level;
    return level;
}

int PlayerModule::GetSolicitCustomerLevel() const {
    return CurrentScene().CultivateData.SolicitCustomerLevel;
}

// Unlike `SetPriceLevel`, this and the other cultivation setters do not go through `RaiseUpToCap`,
// since the number of exhibit rows does not apply to these lines.
int PlayerModule::SetSolicitCustomerLevel() {
    return ++CurrentScene().CultivateData.SolicitCustomerLevel;
}

int PlayerModule::GetWaitNumberLevel() const {
    return CurrentScene().CultivateData.WaitNumberLevel;
}

int PlayerModule::SetWaitNumberLevel() {
    return ++CurrentScene().CultivateData.WaitNumberLevel;
}

int PlayerModule::GetAdditionalPriceLevel() const {
    return CurrentScene().CultivateData.AdditionalPriceLevel;
}

int PlayerModule::SetAdditionalPriceLevel() {
    return ++CurrentScene().CultivateData.AdditionalPriceLevel;
}

int PlayerModule::GetAdditionalExpLevel() const {
    return CurrentScene().CultivateData.AdditionalExpLevel;
}

int PlayerModule::SetAdditionalExpLevel() {
    return ++CurrentScene().CultivateData.AdditionalExpLevel;
}

int PlayerModule::GetOffLineTimeLevel() const {
    return CurrentScene().CultivateData.OffLineTimeLevel;
}

int PlayerModule::SetOffLineTimeLevel() {
    return ++CurrentScene().CultivateData.OffLineTimeLevel;
}

float PlayerModule::GetEffectValue(int id, int level) const {
    // Both columns must match, because each line has its own run of levels. A level without a row
    // gives 0 instead of the effect of the nearest one.
    const DecoConfigData* row = Table<DecoConfigDatabase>().Find(
        [&](const DecoConfigData& deco) { return deco.CultivteID == id && deco.CultivteLvl == level; });
    return row ? row->EffectValue : 0;
}

float PlayerModule::GetSolicitCustomer() const {
    return GetEffectValue(kSpawnInterval, GetSolicitCustomerLevel());
}

float PlayerModule::GetWaitNumber() const {
    // Level 9 still takes its length from the table, while level 10 means a queue of 10. The
    // levels that `UnlockTable` gives fall in the second range and need no Deco rows for their
    // length.
    const int level = GetWaitNumberLevel();
    return level < kFirstLiteralQueueLevel ? GetEffectValue(kQueueLength, level) : static_cast<float>(level);
}

float PlayerModule::GetAdditionalPrice() const {
    return GetEffectValue(kExtraPrice, GetAdditionalPriceLevel());
}

float PlayerModule::GetAdditionalExp() const {
    return GetEffectValue(kExtraExp, GetAdditionalExpLevel());
}

float PlayerModule::GetOffLineTime() const {
    return GetEffectValue(kOfflineTime, GetOffLineTimeLevel());
}

const DecoConfigData* PlayerModule::CurrentCultivateRow(size_t index) const {
    // The order must match `CultivateLine` and the lists filled in `Init`: index 0 is the line
    // with ID 1, so index 1 is the queue length.
    const std::array levels{GetSolicitCustomerLevel(), GetWaitNumberLevel(), GetAdditionalPriceLevel(),
                            GetAdditionalExpLevel(), GetOffLineTimeLevel()};
    // `at` throws for an index of 5 or more before the unchecked `levels[index]` below can read
    // past the array.
    const auto& rows = cultivateTypeList.at(index);
    // The rows were already filtered by line, so the level alone identifies one.
    const auto row = std::ranges::find(rows, levels[index], &DecoConfigData::CultivteLvl);
    return row != rows.end() ? *row : nullptr;
}
