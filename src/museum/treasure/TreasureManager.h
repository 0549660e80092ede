#pragma once

#include <vector>

#include "engine/scene/ComponentSingleton.h"
#include "museum/save/BuildingsStoreData.h"
#include "museum/save/KnapsackData.h"

struct BreakItemConfigData;
struct ItemConfigData;
struct ShowTableConfigData;
struct TreasureConfigData;
struct TreasureUpGradeConfigData;

/// The stands, the exhibits and the backpack, with their two save files, and the formulas for an exhibit's worth. It
/// charges nothing. Lookups give the first match or null; records keep their addresses for the whole run, and whoever
/// changes one in place calls `SaveData` or `SaveKnapsackData`.
class TreasureManager final : public ComponentSingleton<TreasureManager> {
public:
    using ExhibitRow = TreasureUpGradeConfigData;

    /// Reads or makes both files, and gives a new installation its starting influence, items and gold.
    void Init();
    void OnFrame() override;
    void SaveData();
    void SaveKnapsackData();

    // An exhibit's worth (TreasureFormulas.cpp). Every result stops at the largest int.
    /// Gold per second at its level.
    int GetCurrentCoinByLevel(const TreasureData& data, const ExhibitRow& row) const;
    int GetCurrentInfluenceByLevel(const TreasureData& data, const ExhibitRow& row) const;
    /// The same, `level` levels above its own.
    int GetBreakCoinByLevel(const TreasureData& data, const ExhibitRow& row, int level) const;
    int GetBreakInfluenceByLevel(const TreasureData& data, const ExhibitRow& row, int level) const;
    /// The gold price of its next level.
    int GetLeveUpExpendCoin(const TreasureData& data, const ExhibitRow& row) const;
    /// Gold per second of all exhibits on display, and of one.
    int GetTreasureCoinsInTable() const;
    int GetTreasureCoinsByID(int id) const;

    /// Gives the player an exhibit.
    void UnLockTreasureToStoreData(int treasureId);
    /// Raises an exhibit by one level.
    void AddTreasureToStoreData(const ExhibitRow& row);
    /// Opens the stand that belongs to a museum level, if there is one.
    void UnlickTable(int level);
    /// Catalogue order: owned first, then by falling level, then by id.
    void TreasureSort(std::vector<const ExhibitRow*>& rows);
    /// Adds a signed amount, or takes one out down to 0.
    void AddKnapsackProp(int prop, int muber, bool IsAdd);
    void AddAllProp();
    void AddAllGolds();

    // Records and rows (TreasureLookups.cpp)
    BuildingsStoreData& GetAllDataList() { return buildingData; }
    std::vector<ShowTableData>& GetShowTableDataList() { return buildingData.showTableDataList; }
    std::vector<TreasureData>& GetTreasureDataList() { return buildingData.treasureDataList; }
    KnapsackData& GetKnapsackData() { return knapsackData; }
    TreasureData* GetTreasureData(const ExhibitRow& row);
    /// A missing record is an error.
    TreasureData& RequireTreasureData(const ExhibitRow& row);
    TreasureData* GetTreasureDataByID(int id);
    ShowTableData* GetShowTableDataByID(int id);
    ShowTableData* GetShowTableDataByLevel(int lockLevel);
    PropData* GetKnapsackPropData(int propId);
    int GetKnapsackPropNymber(int propId);

    /// The table's own row list, which keeps the order that the catalogue gives it.
    std::vector<const ExhibitRow*>& TreasureUpGradeConfigList() const;
    const std::vector<const TreasureConfigData*>& GetTreasureConfigList() const;
    const std::vector<const ItemConfigData*>& ItemConfigDataList() const;
    const ExhibitRow* GetUpGradeTreasureData(int id) const;
    const TreasureConfigData* GetTreasureConfig(int id) const;
    const ShowTableConfigData* GetShowTableConfigByID(int id) const;
    const ShowTableConfigData* GetShowTableConfigDataByID(int id) const { return GetShowTableConfigByID(id); }
    const ItemConfigData* GetItemConfigData(int ItemId) const;
    /// The item that stands for an exhibit.
    const ItemConfigData* GetItemConfigDataByValue(int ItemId) const;
    const BreakItemConfigData* GetBreakItemConfigData(int BreakItemId) const;

    /// Stands take taps only while this is set.
    bool CanOnClickExpend = false;

private:
    void ReadLocalData();
    void ReadKnapsackData();
    void IntiInfulence();

    BuildingsStoreData buildingData;
    KnapsackData knapsackData;
};
