/*
 * Finds the scene's stands through the ids of their saved records and keeps references to them, so
 * that a change can be passed to the right one. Init has to run before exhibits are placed or
 * locks removed, since both go through buildingList. The search for an empty stand and the drawing
 * orders work from the records instead. IsShowNoneTable leaves its find in standid, which
 * IsCanFangZhiTreasure then reads, so the two are called in that order.
 */
#include "museum/halls/BuildingManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "museum/halls/BuildingItem.h"
#include "museum/treasure/TreasureManager.h"

namespace {

// A stand's children, by their place.
constexpr int kPlinth = 0;
constexpr int kLock = 2;
constexpr int kPointer = 3;

/// The drawing orders of a closed stand, either side of build mode's mask at 50.
struct StandOrders {
    int plinth;
    int lock;
};
// In both pairs the lock has the higher order, which keeps it in front of its plinth.
constexpr StandOrders kOverMask{51, 55};
constexpr StandOrders kUnderMask{48, 49};

SceneObject& StandOf(const ShowTableData& record) {
    // Record 2 belongs to the object "Pos_1002".
    return World::Current().Find(fmt::format("Map/Scene_0/PathObject/SceneExhibitionStand/Pos_100{}", record.ID));
}

}  // namespace

BuildingManager::BuildingManager() = default;
BuildingManager::~BuildingManager() = default;

void BuildingManager::Init() {
    // Init can be called again; without this the list would hold the stands twice.
    buildingList.clear();
    InitBuildingState();
}

void BuildingManager::InitBuildingState() {
    // Taken by reference, because the stand's Init may write a starting exhibit into the record.
    for (ShowTableData& record : TreasureManager::Instance().GetShowTableDataList()) {
        auto& item = StandOf(record).Get<BuildingItem>();
        item.Init(record);
        buildingList.emplace_back(item);
    }
}

void BuildingManager::ReleaseS() {
    buildingList.clear();
}

void BuildingManager::AddBuildingToStand(int standId, TreasureData& storeData,
                                         const TreasureUpGradeConfigData& configData, int CoinCounts,
                                         int FulenceCounts) {
    const auto item =
        std::ranges::find_if(buildingList, [standId](const auto& stand) { return stand->exhibitionId == standId; });
    // An id without a stand changes nothing and opens no result card.
    if (item != buildingList.end()) (*item)->UpdateBuilding(storeData, configData, CoinCounts, FulenceCounts);
}

void BuildingManager::UpDataBuildingTable(int level) {
    for (const Ref<BuildingItem>& item : buildingList) item->UpDataBuildingTable(level);
}

Vec3 BuildingManager::IsShowNoneTable() {
    // Cleared first, so a search that finds nothing does not leave the stand of an earlier one.
    standid = 0;
    const std::vector<ShowTableData>& records = TreasureManager::Instance().GetShowTableDataList();
    const auto empty = std::ranges::find_if(
        records, [](const ShowTableData& record) { return record.Unlock == 1 && record.TreasureID == 0; });
    if (empty == records.end()) return Vec3{0};

    const Vec2 point = Camera::Main().WorldToScreen(StandOf(*empty).Child(kPointer).Position());
    const Vec2 screen = World::Current().ScreenSize();
    standid = empty->ID;
    // Moves the origin to the middle of the screen: on 1920 by 1080, the point (1200, 300) becomes
    // (240, -240).
    return {point.x - std::floor(screen.x / 2), point.y - std::floor(screen.y / 2), 0};
}

bool BuildingManager::IsCanFangZhiTreasure() const {
    return std::ranges::any_of(TreasureManager::Instance().GetTreasureDataList(), [this](const TreasureData& exhibit) {
        // The exhibit must be owned and not on display. A ShowTableID of 0 fits any stand, so such
        // an exhibit also matches while standid is 0; the answer means something only after a
        // stand was found.
        return exhibit.IsHave == 1 && exhibit.TreasureState == 0 &&
               (exhibit.ShowTableID == standid || exhibit.ShowTableID == 0);
    });
}

void BuildingManager::IsLockTable(bool IsHide) {
    const StandOrders orders = IsHide ? kOverMask : kUnderMask;
    for (const ShowTableData& record : TreasureManager::Instance().GetShowTableDataList()) {
        // Open stands keep the drawing order they have.
        if (record.Unlock != 0) continue;
        const SceneObject& stand = StandOf(record);
        stand.Child(kPlinth).Get<Picture>().order = orders.plinth;
        stand.Child(kLock).Get<Picture>().order = orders.lock;
    }
}
