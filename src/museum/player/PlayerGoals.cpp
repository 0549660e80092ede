/*
 * Counts progress on achievements and daily tasks, works out each type's current goal, and records
 * claims and finished tutorial steps. `Ladders` owns nothing: it is a short-lived set of
 * references into the player's record and the config rows, built by `Achievements` or `Tasks` for
 * one call. Counting and a first claim write through those references, then save and refresh the
 * red dots. A goal's status is not kept in the record but computed from the counter and the claims
 * whenever it is asked for.
 */
#include "config/ConfigDataManager.h"
#include "config/ProgressTables.h"
#include "config/SettingTables.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/PlayerStoreData.h"

namespace {

/// The counters, claims and rows of either the achievements or the daily tasks, which follow the same rules.
template <class Type>
struct Ladders {
    SaveMap<Type, std::int64_t>& counters;
    SaveMap<int, Type>& claimed;
    const std::vector<const AchieveConfigData*>& rows;

    // The first call for a type stores `first` as it is, and later calls ignore it and add one.
    // With `first` = 1, three calls give 1, 2, 3. At INT64_MAX the counter stays put, since a
    // signed overflow would be undefined.
    void Add(Type type, int first) const {
        const auto [counter, isNew] = counters.try_emplace(type, first);
        if (!isNew && counter->second < INT64_MAX) ++counters[type];
    }

    std::int64_t Count(Type type) const { return counters.contains(type) ? counters.at(type) : 0; }

    /// The first goal that is not both reached and claimed, or else the last.
    std::optional<AchieveData> Current(Type type) const {
        // Rows are tried in table order, so a type's goals must be listed from first to last. With
        // needs of 10 and 50, a count of 30 and the first claimed, the first row is Done and the
        // second is returned as Doing.
        std::optional<AchieveData> goal;
        for (const AchieveConfigData* row : rows) {
            if (row->Type != static_cast<int>(type)) continue;
            // `emplace` replaces the goal of the previous row, which is how the last one remains
            // when the loop ends with every goal Done.
            goal.emplace().mAchieveInfo = row;
            goal->mPlayerCount = Count(type);
            goal->mStatus = Status(type, *row);
            if (goal->mStatus != ePlayerAchieveStatus::Done) break;
        }
        return goal;
    }

    ePlayerAchieveStatus Status(Type type, const AchieveConfigData& row) const {
        // The count is tested before the claim, so a claimed goal whose counter is below its need
        // reads as Doing, not Done.
        if (Count(type) < row.NeedCount) return ePlayerAchieveStatus::Doing;
        return claimed.contains(row.ID) ? ePlayerAchieveStatus::Done : ePlayerAchieveStatus::CanReward;
    }

    /// Tells whether the goal was still unclaimed.
    bool Claim(const AchieveData& goal) const {
        // `try_emplace` inserts only when the ID is absent, so a second claim of the same goal
        // returns false and the callers skip the save. `mAchieveInfo` must point to a row.
        return claimed.try_emplace(goal.mAchieveInfo->ID, static_cast<Type>(goal.mAchieveInfo->Type)).second;
    }

    bool AnyToClaim() const {
        // Type 0 and `Max` itself are left out. Only the current goal of each type is looked at,
        // and a type without rows yields none.
        for (int type = 1; type < static_cast<int>(Type::Max); ++type) {
            const auto goal = Current(static_cast<Type>(type));
            if (goal && goal->mStatus == ePlayerAchieveStatus::CanReward) return true;
        }
        return false;
    }
};

Ladders<eAchieveType> Achievements(PlayerStoreData& player) {
    return {player.dicAchieve, player.dicAchieveReward, Table<AchieveConfigDatabase>().FindAll()};
}

Ladders<eTaskType> Tasks(PlayerStoreData& player) {
    return {player.dicTask, player.dicTaskReward, Table<QuestConfigDatabase>().FindAll()};
}

}  // namespace

void PlayerModule::addAchieve(eAchieveType inType, int num) {
    Achievements(*playerData).Add(inType, num);
    SaveAndRefreshRedDots();
}

void PlayerModule::addTask(eTaskType inType, int num) {
    Tasks(*playerData).Add(inType, num);
    SaveAndRefreshRedDots();
}

std::int64_t PlayerModule::getAchieveCountByType(eAchieveType inType) const {
    return Achievements(*playerData).Count(inType);
}

std::int64_t PlayerModule::getTaskCountByType(eTaskType inType) const {
    return Tasks(*playerData).Count(inType);
}

std::optional<AchieveData> PlayerModule::getAchieveDataByType(eAchieveType inType) const {
    return Achievements(*playerData).Current(inType);
}

std::optional<TaskData> PlayerModule::getTaskDataByType(eTaskType inType) const {
    return Tasks(*playerData).Current(inType);
}

bool PlayerModule::IsAchieveGetReward(int inID) const {
    return playerData->dicAchieveReward.contains(inID);
}

bool PlayerModule::IsTaskGetReward(int inID) const {
    return playerData->dicTaskReward.contains(inID);
}

void PlayerModule::doGetAchieveReward(const AchieveData& inData) {
    if (Achievements(*playerData).Claim(inData)) SaveAndRefreshRedDots();
}

void PlayerModule::doGetTaskReward(const TaskData& inData) {
    if (Tasks(*playerData).Claim(inData)) SaveAndRefreshRedDots();
}

bool PlayerModule::IsThereAnyAchieveCanGetReward() const {
    return Achievements(*playerData).AnyToClaim();
}

bool PlayerModule::IsThereAnyTaskCanGetReward() const {
    return Tasks(*playerData).AnyToClaim();
}

// Clears the claims together with the counters, so that goals can be earned and claimed again. It
// does not save by itself; the next save writes the empty maps.
void PlayerModule::CleanTask() {
    playerData->dicTask.clear();
    playerData->dicTaskReward.clear();
}

void PlayerModule::SaveGuideData(int guideID) {
    const GuideConfigData* step = getGuideConfigByID(guideID);
    if (!step) return;
    // One step can mark others as done too. `try_emplace` leaves steps that are already recorded
    // as they were, and an unknown `guideID` has returned before anything is changed.
    for (const int id : step->saveIDs) playerData->dicGuideData.try_emplace(id, 1);
    playerData->dicGuideData.try_emplace(guideID, 1);
    SaveData();
}

bool PlayerModule::IsNew(int lastId, int id) const {
    return playerData->dicGuideData.contains(lastId) && !playerData->dicGuideData.contains(id);
}

void PlayerModule::doGuide(int guideID) {
    if (!playerData->dicGuideData.contains(guideID)) UIManager::Instance().OpenUI("UI_Guide", {guideID});
}

const GuideConfigData* PlayerModule::getGuideConfigByID(int inID) const {
    return Table<GuideConfigDatabase>().GetDataByKey(inID);
}
