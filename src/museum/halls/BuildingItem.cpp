/*
 * Draws one stand from its saved record and its table row, and changes the exhibit on it. Init
 * finds the picture and the lock that the other methods draw with, so it has to run first. The
 * record lives in TreasureManager and is looked up by exhibitionId on each use; changes to it are
 * saved there.
 */
#include "museum/halls/BuildingItem.h"

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "config/TreasureTables.h"
#include "engine/scene/Bindings.h"
#include "framework/ui/UIManager.h"
#include "museum/treasure/ExhibitPicture.h"
#include "museum/treasure/TreasureManager.h"

void BuildingItem::Describe(Bindings<BuildingItem>& bind) {
    bind.Field("exhibitionId", &BuildingItem::exhibitionId);
}

void BuildingItem::Init(ShowTableData& record) {
    const ShowTableConfigData& row = Table<ShowTableConfigDatabase>().Require(record.ID);
    LockImg = Object().Find("Lock");
    // Either the save or the table can open a stand, so the lock shows only if neither has Unlock
    // at 1.
    LockImg->SetActive(record.Unlock != 1 && row.Unlock != 1);
    tableImg = Object().Find<Picture>("building");

    const bool holdsOwn = record.TreasureID != 0 && record.Unlock == 1;
    const bool startsFilled = row.TreasureID != 0 && row.Unlock == 1;
    // The table's exhibit is written into the record, so the lookup below works for both cases. A
    // record with TreasureID 0 whose open row names exhibit 7 becomes 7; an open record with its
    // own exhibit keeps it.
    if (!holdsOwn && startsFilled) record.TreasureID = row.TreasureID;
    if (holdsOwn || startsFilled) {
        ShowExhibit(record, Table<TreasureUpGradeConfigDatabase>().Require(record.TreasureID));
    } else {
        tableImg->Object().Hide();
    }
    TreasureManager::Instance().SaveData();
}

void BuildingItem::UpdateBuilding(TreasureData& storeData, const TreasureUpGradeConfigData& configData, int CoinCounts,
                                  int FulenceCounts) {
    TreasureManager& store = TreasureManager::Instance();
    ShowTableData& record = Record();
    ShowExhibit(record, configData);
    if (TreasureData* placed = store.GetTreasureDataByID(storeData.ID)) placed->TreasureState = 1;
    if (TreasureData* previous = store.GetTreasureDataByID(record.TreasureID)) previous->TreasureState = 0;
    // Overwritten only now, because the lookup of the previous exhibit needs the old id.
    record.TreasureID = storeData.ID;
    store.SaveData();

    UIManager& panels = UIManager::Instance();
    panels.HideUI("UI_ChangeBuilinding");
    panels.OpenUI("UI_BuildSuccess", {&storeData, &configData, CoinCounts, FulenceCounts});
}

void BuildingItem::UpDataBuildingTable(int level) {
    // The level must match exactly: a stand with UnlockLevel 4 loses its lock at 4, not at 5. Only
    // the picture changes here, not the record.
    if (LockImg && level == Record().UnlockLevel) LockImg->Hide();
}

ShowTableData& BuildingItem::Record() const {
    ShowTableData* record = TreasureManager::Instance().GetShowTableDataByID(exhibitionId);
    if (!record) Fail("stand {} has no record", exhibitionId);
    return *record;
}

void BuildingItem::ShowExhibit(const ShowTableData& record, const TreasureUpGradeConfigData& exhibit) {
    tableImg->sprite = ExhibitPicture(exhibit);
    // The two directions multiply, so an exhibit of -1 on a stand of -1 is drawn unflipped, and
    // one of 1 on that stand is mirrored.
    tableImg->Object().SetScale(Vec3{record.Driection * exhibit.DirecTion, 1, 1});
    tableImg->Object().Show();
}
