/*
 * Keeps the player's time stamps and the sound and effect settings. Offers are stored as points in
 * time and compared with `Now` on each query, so none needs a running timer. An unset stamp lies
 * before `Now`, which by itself means no double income, a free lucky turn that is due, and no
 * cooldown.
 */
#include "framework/resources/AudioManager.h"
#include "framework/time/TimeDifferenceManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/PlayerStoreData.h"

namespace {

/// Later than an unset time, so that one needs no test of its own.
DateTime Now() {
    return TimeDifferenceManager::GetWebTime();
}

}  // namespace

DateTime PlayerModule::OfflineTime() const {
    return playerData->offlineTime;
}

// Does not save, unlike `SetLoadingTime`; the stamp reaches the file with the next save.
void PlayerModule::SetOfflineTime(DateTime time) {
    playerData->offlineTime = time;
}

DateTime PlayerModule::LoadingTime() const {
    return playerData->loadingTime;
}

void PlayerModule::SetLoadingTime(DateTime time) {
    playerData->loadingTime = time;
    SaveData();
}

DateTime PlayerModule::DoubleIncomeTime() const {
    return playerData->doubleIncomeTime;
}

void PlayerModule::SetDoubleIncomeTime(DateTime end) {
    playerData->doubleIncomeTime = end;
    SaveData();
}

// The end itself no longer counts: with an end of 12:00:00, the offer is over at exactly 12:00:00.
bool PlayerModule::IsInDoubleIncomeTime() const {
    return DoubleIncomeTime() > Now();
}

int PlayerModule::SingleInCount() const {
    return playerData->singleInCount;
}

void PlayerModule::SetSingleInCount(int count) {
    playerData->singleInCount = count;
    // A count of 0 also clears the date, so a reset does not leave the stamp of an earlier sign-in
    // behind. A positive count stamps the present time, which `isHaveSingleInToday` later compares
    // by day.
    playerData->lastSingleInTime = count > 0 ? Now() : DateTime{};
    SaveAndRefreshRedDots();
}

bool PlayerModule::isHaveSingleInToday() const {
    return TimeDifferenceManager::WhetherTheSameDays(playerData->lastSingleInTime);
}

DateTime PlayerModule::FreeLuckyTurnTime() const {
    return playerData->freeLuckyTurnTime;
}

void PlayerModule::SetFreeLuckyTurnTime(DateTime due) {
    playerData->freeLuckyTurnTime = due;
    SaveData();
}

bool PlayerModule::IsCanLuckyTurnFree() const {
    // Strictly later than the due time, so at the very moment it is due the turn is not yet free.
    return FreeLuckyTurnTime() < Now();
}

DateTime PlayerModule::LuckyTurnCDTime() const {
    return playerData->luckyTurnCDTime;
}

void PlayerModule::SetLuckyTurnCDTime(DateTime end) {
    playerData->luckyTurnCDTime = end;
    SaveData();
}

bool PlayerModule::IsInLuckyTurnCD() const {
    // The end still belongs to the cooldown here, in contrast to `IsInDoubleIncomeTime`.
    return LuckyTurnCDTime() >= Now();
}

float PlayerModule::BGMVolume() const {
    return playerData->bgmVolume;
}

void PlayerModule::SetBGMVolume(float volume) {
    playerData->bgmVolume = volume;
    SaveAndSwitchMusic();
}

float PlayerModule::AudioVolume() const {
    return playerData->audioVolume;
}

void PlayerModule::SetAudioVolume(float volume) {
    playerData->audioVolume = volume;
    SaveAndSwitchMusic();
}

void PlayerModule::SaveAndSwitchMusic() {
    SaveData();
    // The music flag is true only for a volume of exactly 1; 0.5 passes false just as 0 does. A
    // change of the audio volume comes through here too and passes on the flag of the unchanged
    // music volume.
    AudioManager::Instance().setBgMusic(BGMVolume() == 1);
}

void PlayerModule::SetIsAnim(bool on) {
    isAnim = on;
    SaveData();
}

bool PlayerModule::IsUnlockClickEffect() const {
    return playerData->isUnlockClickEffect;
}

void PlayerModule::SetIsUnlockClickEffect(bool unlocked) {
    playerData->isUnlockClickEffect = unlocked;
    SaveData();
}
