/*
 * Lets a bot play new games and checks how far it gets, how fast, and what it leaves on disk. Game
 * and bot each take a seed, which makes a run repeatable; the last test checks that very property,
 * and the limits in the others are met by runs with kSeed.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/TreasureTables.h"
#include "scenarios/bot/Bot.h"
#include "scenarios/bot/Novices.h"
#include "support/GameTest.h"

using testing::IsEmpty;

namespace {

#ifdef PLAY_TO_THE_END
// Chooses between the opening and the full length of the game for the pacing test. That test also
// expects the short run not to be complete, so a game that can be finished within 30 minutes fails
// it.
constexpr bool kToTheEnd = true;
#else
constexpr bool kToTheEnd = false;
#endif
constexpr double kOpeningMinutes = 30;
constexpr std::uint64_t kSeed = 1;

/// The files that the bot leaves behind after some minutes of a new game, by name.
std::map<std::string, std::string> SavesAfterPlaying(std::uint64_t gameSeed) {
    // Declared outside the inner block, so the folder outlives the game and the files are read
    // only after the game has shut down.
    const TempFolder folder;
    {
        Playtest game({.dataFolder = folder.Path(), .seed = gameSeed});
        // The bot keeps its seed whatever the game's is, so saves that differ can be put down to
        // the game's seed.
        Bot(game, kSeed).PlayUntil(10);
    }
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        files[file.path().filename()] = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
    }
    return files;
}

TEST(PlayThrough, TapsAloneLeadToTheEndAtTheIntendedPace) {
    Playtest game({.seed = kSeed});
    Bot bot(game, kSeed);
    bot.PlayUntil(kToTheEnd ? Pacing::kLongestGameMinutes : kOpeningMinutes);

    EXPECT_EQ(Bot::IsComplete(), kToTheEnd);
    EXPECT_THAT(bot.GetPacing().MissedAims(kToTheEnd), IsEmpty());
}

TEST(PlayThrough, ExpeditionsGrowTheMuseumWhichOpensMoreExpeditions) {
    constexpr int kFirstBox = 5001;
    Playtest game({.seed = kSeed});
    Bot bot(game, kSeed);
    const auto& player = Module<PlayerModule>();
    TreasureManager& store = TreasureManager::Instance();
    // Finds come by chance: with this seed the first box has come after 54 and after 77 minutes.
    const auto playUntil = [&bot](const std::function<bool()>& done) {
        // Play ends at the goal or at the limit of 3 * 30 = 90 minutes, so the goal is asked for
        // once more to tell which it was.
        bot.PlayUntil(3 * kOpeningMinutes, done);
        return done();
    };
    const auto isPastABreak = [&store](const TreasureData& exhibit) {
        return exhibit.LevelNow >= store.GetUpGradeTreasureData(exhibit.ID)->Break.front();
    };

    // Stops the test on failure, since the income read next is the measure for the last check:
    // from 10, it has to grow beyond 40.
    ASSERT_TRUE(playUntil([&] { return store.GetTreasureCoinsInTable() > 0; })) << "the first exhibit is placed";
    const int firstIncome = store.GetTreasureCoinsInTable();
    // A new game has none of a break's materials, nor a second exhibit.
    EXPECT_TRUE(playUntil([&] { return std::ranges::any_of(store.GetTreasureDataList(), isPastABreak); }));
    EXPECT_TRUE(playUntil([&] { return store.GetShowTableDataByID(2)->TreasureID != 0; }));
    EXPECT_TRUE(playUntil([&] { return player.GetCustomerDataList().size() > 1; }));
    EXPECT_TRUE(playUntil([&] {
        // Owned at some time, yet none left in the backpack.
        const PropData& boxes = *store.GetKnapsackPropData(kFirstBox);
        return boxes.IsHave == 1 && boxes.Number == 0;
    })) << "a box is won and opened";
    EXPECT_TRUE(playUntil([&] { return bot.GetPacing().trips.contains(2); })) << "the second map is travelled";
    EXPECT_GT(store.GetTreasureCoinsInTable(), 4 * firstIncome);
}

TEST(PlayThrough, AOneStarTeamMostlyLastsTheFirstMapAndNotTheLast) {
    // Both bounds are half of the second argument, 8 of 16 and 3 of 6.
    EXPECT_LT(SendNovices(1, 16, kSeed).refilled, 8);
    EXPECT_GT(SendNovices(4, 6, kSeed).refilled, 3);
}

TEST(PlayThrough, TheSameSeedClockAndTapsGiveTheSameSaves) {
    const auto saves = SavesAfterPlaying(kSeed);
    // Without this, two empty folders would count as equal saves.
    EXPECT_THAT(saves, testing::Contains(testing::Key("PlayerData.data")));
    EXPECT_TRUE(SavesAfterPlaying(kSeed) == saves);
    EXPECT_FALSE(SavesAfterPlaying(kSeed + 1) == saves);
}

}  // namespace
