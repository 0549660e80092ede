/*
 * Ties the scene's visit spots to the saved records and hands them out to visitors. `BindSpots`
 * copies the ID and flags from the records; claiming, freeing and unlocking then change only the
 * scene's spots. A spot given out by `GetVisitSpot` stays taken until `SetVisitSpotState` frees it
 * or `InitPoints` binds it afresh.
 */
#include <algorithm>

#include "engine/core/Error.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"
#include "museum/visitors/VisitSpotCom.h"

void GameManager::InitPoints() {
    // With the list empty `FindSpot` finds nothing, so no spot counts as held and the flags come
    // straight from the records.
    visitDataSpotList.clear();
    BindSpots(0);
}

// Those halls' spots are then listed twice, which only raises the number of visitors that may be on their way.
void GameManager::InitPointes() {
    BindSpots(1);
}

void GameManager::BindSpots(std::size_t firstHall) {
    const SceneObject& places = PathObject();
    const std::vector<ExhibitionStoreData>& halls = playerData().GetSceneExhibitionDatas();
    for (std::size_t hall = firstHall; hall < halls.size(); ++hall) {
        const std::vector<VisitSpotData>& records = halls[hall].VisitSpotDataList;
        // A hall's last record has no spot in the scene.
        for (std::size_t number = 1; number < records.size(); ++number) {
            // Names count from 1 and records from 0: the first hall's `spot_1001_1` takes record
            // 0. A hall with four records has three spots.
            auto& spot = places.Find<VisitSpotCom>(fmt::format("VisitingSpot/spot_100{}_{}", hall + 1, number));
            const VisitSpotData& record = records[number - 1];
            // The records know nothing of visitors, and a spot that was freed under one would be shared from then on.
            const bool isHeld = FindSpot(spot.Object().name) && spot.IsUnLock && !spot.IsFree;
            // The old flags are overwritten from here on, so `isHeld` has to be worked out before.
            spot.ID = record.ID;
            spot.IsUnLock = record.IsUnLock;
            spot.IsFree = record.IsFree && !isHeld;
            visitDataSpotList.emplace_back(spot);
        }
    }
    doorList = {places.Find("PathPoint/startPoint"), places.Find("PathPoint/endPoint")};
}

bool GameManager::GetFreeVisitSpotState() const {
    return FirstFreeSpot() != nullptr;
}

VisitSpotCom* GameManager::GetVisitSpot() {
    VisitSpotCom* spot = FirstFreeSpot();
    // Claimed at once, so the next caller gets another spot.
    if (spot) spot->IsFree = false;
    return spot;
}

void GameManager::SetVisitSpotState(std::string_view spotName, bool state) {
    VisitSpotCom* spot = FindSpot(spotName);
    if (!spot) Fail("there is no visit spot {}", spotName);
    spot->IsFree = state;
}

void GameManager::SetVisitSpotLockState(std::string_view standName, bool state) {
    VisitSpotCom* spot = FindSpot(standName);
    // An already unlocked spot is left alone, as freeing it could put a second visitor where one
    // stands. Unlike in `SetVisitSpotState`, an unknown name is ignored.
    if (spot && !spot->IsUnLock) spot->IsUnLock = spot->IsFree = state;
}

int GameManager::GetFreeVisitComCout() const {
    std::ptrdiff_t count = 0;
    for (const ExhibitionStoreData& hall : playerData().GetSceneExhibitionDatas()) {
        // Counts taken spots as well as free ones, and also a hall's last record, which
        // `BindSpots` passes over.
        count += std::ranges::count(hall.VisitSpotDataList, true, &VisitSpotData::IsUnLock);
    }
    return static_cast<int>(count);
}

SceneObject* GameManager::GetFacePoint(std::string_view faceName) const {
    return PathObject().TryFind(fmt::format("FacePoint/{}", faceName));
}

VisitSpotCom* GameManager::FindSpot(std::string_view name) const {
    const auto found =
        std::ranges::find_if(visitDataSpotList, [name](const auto& spot) { return spot->Object().name == name; });
    return found != visitDataSpotList.end() ? found->Get() : nullptr;
}

VisitSpotCom* GameManager::FirstFreeSpot() const {
    const auto found =
        std::ranges::find_if(visitDataSpotList, [](const auto& spot) { return spot->IsUnLock && spot->IsFree; });
    return found != visitDataSpotList.end() ? found->Get() : nullptr;
}
