/*
 * Records how the game progresses while it is played. WatchFrame sees each frame to add up the
 * gold, and once a second passes on to WatchProgress, which notes first times, gaps and samples in
 * the shared pacing record.
 */
#include "scenarios/bot/Journal.h"

#include <algorithm>
#include <cmath>

#include "framework/modules/GameModuleManager.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"
#include "playtest/Playtest.h"

namespace {

/// Rises with every level or star that is paid for in gold.
std::int64_t LevelsBought() {
    const auto& player = Module<PlayerModule>();
    std::int64_t levels = player.GetPriceLevel() + player.GetEquipmentLevel();
    for (const TreasureData& exhibit : TreasureManager::Instance().GetTreasureDataList()) levels += exhibit.LevelNow;
    for (const auto& [id, stars] : Module<FigureModule>().GetFigureStoreDate().characterDic) levels += stars;
    return levels;
}

double RewardForANight() {
    return static_cast<double>(GameModuleManager::Instance().getOfflineReward(TimeSpan::FromHours(8)));
}

}  // namespace

void Journal::WatchFrame() {
    const double goldNow = Module<PlayerModule>().Gold();
    // Only rises count. A frame that brings 50 and spends 200 shows a fall of 150 and adds
    // nothing.
    goldEarned += std::max(0.0, goldNow - gold);
    gold = goldNow;

    const std::int64_t second = World::Current().Time().frame / Playtest::kFramesPerSecond;
    if (std::exchange(watchedSecond, second) == second) return;
    pacing.minutes = static_cast<double>(second) / 60;
    WatchProgress();
}

void Journal::NoteTrip(int map, bool refilled) {
    pacing.trips[map] += {1, refilled ? 1 : 0};
}

void Journal::WatchProgress() {
    const auto& player = Module<PlayerModule>();
    TreasureManager& store = TreasureManager::Instance();
    const double now = pacing.minutes;
    const int exhibits = static_cast<int>(std::ranges::count(store.GetTreasureDataList(), 1, &TreasureData::IsHave));

    // try_emplace leaves an existing entry alone, so each value keeps the time at which it was
    // first seen.
    pacing.levelAt.try_emplace(player.AccountLvl(), now);
    pacing.mapAt.try_emplace(player.GetMapLevel(), now);
    pacing.exhibitsAt.try_emplace(exhibits, now);
    for (const ShowTableData& stand : store.GetShowTableDataList()) {
        if (stand.TreasureID != 0) pacing.standAt.try_emplace(stand.ID, now);
    }
    purchases.Watch(LevelsBought(), now, pacing.longestWithoutPurchase);
    news.Watch(player.AccountLvl() + exhibits, now, pacing.longestWithoutNews);
    const Pacing::Sample sample{.level = player.AccountLvl(),
                                .exhibits = exhibits,
                                .influence = player.Influence(),
                                .gold = gold,
                                .goldEarned = goldEarned,
                                .diamonds = player.Diamond(),
                                .goldPerSecond = store.GetTreasureCoinsInTable(),
                                .offlineReward = RewardForANight()};
    // One sample stands for each minute: at 2.5 the size is 4 and the last entry is overwritten
    // each second until 3.0 has passed. Minutes that were skipped are filled with the current
    // sample.
    pacing.samples.resize(static_cast<std::size_t>(std::ceil(now)) + 1, sample);
    pacing.samples.back() = sample;
}

void Journal::Stopwatch::Watch(std::int64_t newCount, double now, Pacing::Gap& longest) {
    // Measured before the restart below, so the gap that a change ends still counts. If the count
    // last changed at 10 and changes at 14, the gap is 4 minutes from 10, and the next one starts
    // at 14.
    if (now - since > longest.minutes) longest = {since, now - since};
    if (std::exchange(count, newCount) != newCount) since = now;
}
