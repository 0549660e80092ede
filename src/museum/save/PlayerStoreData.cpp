/*
 * Keeps the player's counters in one map of doubles under string keys. The level getters enter 1
 * for an absent key, so reading can change the record.
 */
#include "museum/save/PlayerStoreData.h"

#include "museum/Saturate.h"

namespace {

constexpr const char* kExpKey = "AccountExp";
constexpr const char* kLevelKey = "mLevel";
constexpr const char* kMapLevelKey = "mapLevel";

}  // namespace

double PlayerStoreData::AccountExp() {
    return PlayDic[kExpKey];
}

void PlayerStoreData::SetAccountExp(double exp) {
    PlayDic[kExpKey] = exp;
}

int PlayerStoreData::mLevel() {
    return SaturateToInt(PlayDic.try_emplace(kLevelKey, 1.0).first->second);
}

void PlayerStoreData::SetmLevel(int level) {
    PlayDic[kLevelKey] = level;
}

int PlayerStoreData::mapLevel() {
    return SaturateToInt(PlayDic.try_emplace(kMapLevelKey, 1.0).first->second);
}

void PlayerStoreData::SetmapLevel(int level) {
    PlayDic[kMapLevelKey] = level;
}

// Takes a position in the list, not a museum's `ID`. `at` throws for one past the end.
SceneData& PlayerStoreData::GetSceneDataByIndex(int index) {
    return SceneDataList.at(static_cast<size_t>(index));
}
