#pragma once

#include <vector>

#include "framework/save/SaveRecord.h"

/// A place in a hall where one visitor can stand and look.
struct VisitSpotData {
    int ID = 0;
    bool IsUnLock = false;
    bool IsFree = false;  ///< no visitor holds it

    SAVE_RECORD(VisitSpotData, ID, IsUnLock, IsFree);
};

/// One exhibition hall.
struct ExhibitionStoreData {
    int ID = 0;
    bool IsUnLock = false;
    std::vector<VisitSpotData> VisitSpotDataList;

    SAVE_RECORD(ExhibitionStoreData, ID, IsUnLock, VisitSpotDataList);
};

/// The levels of the five lines of museum improvements.
struct CultivateItemData {
    int WaitNumberLevel = 0;
    int SolicitCustomerLevel = 0;
    int AdditionalPriceLevel = 0;
    int AdditionalExpLevel = 0;
    int OffLineTimeLevel = 0;

    SAVE_RECORD(CultivateItemData, WaitNumberLevel, SolicitCustomerLevel, AdditionalPriceLevel, AdditionalExpLevel,
                OffLineTimeLevel);
};

/// One museum. The experience and level that the game uses are the player's, not the two stored here.
struct SceneData {
    int ID = 0;
    double Gold = 0;
    double accountExp = 0;
    int accountLvl = 1;
    int PriceLevel = 0;
    int SpeedLevel = 0;
    int EquipmentLevel = 0;
    CultivateItemData CultivateData;
    std::vector<ExhibitionStoreData> exhibitionList;

    SAVE_RECORD(SceneData, ID, Gold, accountExp, accountLvl, PriceLevel, SpeedLevel, EquipmentLevel, CultivateData,
                exhibitionList);
};

/// How far one kind of visitor has been raised.
struct CustomerData {
    int type = 0;
    int ID = 0;  ///< the Customer row of the kind's current level
    int Level = 0;

    SAVE_RECORD(CustomerData, type, ID, Level);
};
