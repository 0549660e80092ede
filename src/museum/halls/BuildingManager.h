#pragma once

#include <vector>

#include "engine/scene/ComponentSingleton.h"

class BuildingItem;
struct TreasureData;
struct TreasureUpGradeConfigData;

/// Ties the stands of the museum scene to their records, and answers what build mode asks about them.
class BuildingManager final : public ComponentSingleton<BuildingManager> {
public:
    BuildingManager();
    ~BuildingManager() override;

    /// Binds every stand afresh.
    void Init();
    void ReleaseS();
    const std::vector<Ref<BuildingItem>>& GetBuildingList() const { return buildingList; }

    /// Puts an exhibit on a stand and shows the result card with the two figures.
    void AddBuildingToStand(int standId, TreasureData& storeData, const TreasureUpGradeConfigData& configData,
                            int CoinCounts, int FulenceCounts);
    /// Takes the lock off the stand that this museum level opens.
    void UpDataBuildingTable(int level);

    /// Where to point at the first open, empty stand, from the middle of the screen; zero when there is none.
    Vec3 IsShowNoneTable();
    /// Whether an exhibit in store suits the stand that `IsShowNoneTable` found.
    bool IsCanFangZhiTreasure() const;
    /// Puts the closed stands under build mode's mask (false) or back (true).
    void IsLockTable(bool IsHide);

    /// The stand that `IsShowNoneTable` found, or 0.
    int standid = 0;

private:
    void InitBuildingState();

    std::vector<Ref<BuildingItem>> buildingList;
};
