#pragma once

#include "engine/render/Picture.h"

struct ShowTableData;
struct TreasureData;
struct TreasureUpGradeConfigData;

/// A stand in the scene. It shows its exhibit, turned the stand's way, or a lock while it is closed.
class BuildingItem final : public Component {
public:
    static void Describe(Bindings<BuildingItem>& bind);

    /// Shows the record. A stand that is empty gets the exhibit that its table row starts it with, if any.
    void Init(ShowTableData& record);
    /// Puts an exhibit here in place of the one before, saves, and swaps the stand panel for the result card.
    void UpdateBuilding(TreasureData& storeData, const TreasureUpGradeConfigData& configData, int CoinCounts,
                        int FulenceCounts);
    void UpDataBuildingTable(int level);

    ShowTableData& Record() const;

    /// The id of its record.
    int exhibitionId = 0;

private:
    void ShowExhibit(const ShowTableData& record, const TreasureUpGradeConfigData& exhibit);

    Ref<Picture> tableImg;
    Ref<SceneObject> LockImg;
};
