/*
 * Kills the game at random moments and checks that its saves survive. For each kill the test forks
 * a child that plays until a timer ends it with SIGKILL, while a SaveLedger in shared memory keeps
 * note of its saves. The parent then compares the files with the ledger and starts a game on a
 * copy of the folder. The folder itself passes from one life to the next, so damage could build
 * up, until a new game is put in after eight kills.
 */
#include <csignal>
#include <ctime>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "endurance/Endurance.h"
#include "endurance/RoughPlayer.h"
#include "endurance/SaveLedger.h"
#include "endurance/WayBack.h"
#include "engine/core/Log.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/PlayerStoreData.h"
#include "museum/treasure/TreasureManager.h"
#include "playtest/Playtest.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr int kMostInputs = 300;
constexpr int kFuseNanoseconds = 30'000'000;
constexpr int kFuseWithinASaveNanoseconds = 100'000;

/// Saves and start-up take so little of the time that chance alone would seldom hit them.
enum class Moment { Playing, Saving, Starting };
// Repeats give a moment more weight: of five seeds in a row, two kill while playing, two while
// saving and one while starting.
constexpr std::array kMoments = {Moment::Playing, Moment::Saving, Moment::Saving, Moment::Starting, Moment::Playing};

// Depends on the seed alone, so parent and child agree on the moment without exchanging anything.
Moment MomentOf(const PlaytestOptions& options) {
    return kMoments[options.seed % kMoments.size()];
}

/// Has the system kill this process a moment from now, whatever it is doing then.
void LightFuse(Random& random, int longest) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // At least 1, because a delay of zero would disarm the timer. The longest fuse, 30 ms, stays
    // below the full second that tv_nsec cannot hold.
    const itimerspec delay{.it_value = {.tv_nsec = random.Range(1, longest)}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
        std::abort();
}

// Anything but the fuse must end the child in another way, so that DiesOfTheKill can tell: an
// escaping exception terminates it through noexcept, and a logged error leaves by _exit.
[[noreturn]] void PlayUntilKilled(const PlaytestOptions& options, SaveLedger& ledger) noexcept {
    const Log::Listener listener([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Error) return;
        fmt::print(stderr, "{}\n", message);
        _exit(EXIT_FAILURE);
    });
    Random random(options.seed);
    const Moment moment = MomentOf(options);
    // Lit before the game is built, since building it is the start-up that should be hit.
    if (moment == Moment::Starting) LightFuse(random, kFuseNanoseconds);
    Playtest game(options);
    RoughPlayer player(game, options.seed);
    player.Play(random.Range(0, kMostInputs));
    if (moment == Moment::Playing) LightFuse(random, kFuseNanoseconds);
    // Set only after the random play, so earlier saves pass undisturbed. A save that finishes
    // within the 0.1 ms is followed by the kill instead of being cut by it.
    if (moment == Moment::Saving) ledger.onBegun = [&random] { LightFuse(random, kFuseWithinASaveNanoseconds); };
    while (true) player.Play(1);
}

bool DiesOfTheKill(const PlaytestOptions& options, SaveLedger& ledger) {
    const pid_t child = fork();
    if (child == 0) PlayUntilKilled(options, ledger);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

template <class Record>
void ExpectLoaded(const Record& loaded, const fs::path& folder) {
    // A file that was not there passes, as there is nothing to compare.
    const std::optional<std::string> bytes = ReadWholeFile(folder / Record::kFileName);
    EXPECT_TRUE(!bytes || DecodeSave<Record>(*bytes) == loaded) << Record::kFileName << " was not loaded as it stands";
}

/// Works on a copy, so that the next life finds the folder as the kill left it.
void ExpectARestartCarriesOn(PlaytestOptions options, bool isFirstLife) {
    const TempFolder copy;
    // From here on, options point at the copy, and left is the folder that the kill touched.
    const fs::path left = std::exchange(options.dataFolder, copy.Path());
    fs::copy(left, copy.Path());
    Playtest game(options);
    ASSERT_EQ(StartUpFailure(game.GetWorld()), std::nullopt);

    // A first start that was cut short leaves the starting gifts or the new day for this one to apply.
    if (!isFirstLife || MomentOf(options) != Moment::Starting) {
        // Compared before FindTheWayBack, which plays on and may change the data.
        ExpectLoaded(Module<PlayerModule>().Data(), left);
        ExpectLoaded(Module<FigureModule>().GetFigureStoreDate(), left);
        ExpectLoaded(TreasureManager::Instance().GetAllDataList(), left);
        ExpectLoaded(TreasureManager::Instance().GetKnapsackData(), left);
    }
    EXPECT_NO_THROW(FindTheWayBack(game));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

bool HoldsTemporaryFile(const fs::path& folder) {
    return std::ranges::any_of(fs::directory_iterator(folder),
                               [](const fs::path& file) { return file.extension() == ".tmp"; });
}

class Kills : public TestWithParam<std::string> {};

TEST_P(Kills, LeaveEachFileAsLastSavedAndAGameThatCarriesOn) {
    // With three stages, a long run makes 1002 kills and a short one 15.
    const int kills = IsLongRun() ? 334 : 5;
    // Starting over keeps the first start and the tutorial among the moments that are hit.
    constexpr int kLivesOfOneGame = 8;
    const TempFolder folder;
    int whileSaving = 0;
    int withTemporaryFile = 0;

    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const bool isFirstLife = kill % kLivesOfOneGame == 0;
        if (isFirstLife) PutSaves(GetParam(), folder.Path());
        // Eight lives and five moments share no divisor, so in a long run first lives meet each
        // moment; kill 32, with seed 33, is the first to be killed while starting anew.
        const PlaytestOptions options{
            .dataFolder = folder.Path(), .seed = static_cast<std::uint64_t>(kill) + 1, .clock = kAfterTheSaves};
        {
            // Must exist before the fork, for the child to share its memory, and after PutSaves,
            // for it to note the files that this life begins with.
            SaveLedger ledger(folder.Path());
            ASSERT_TRUE(DiesOfTheKill(options, ledger));
            for (const std::string_view file : SaveLedger::kFiles) EXPECT_TRUE(ledger.HoldsLastSave(file)) << file;
            whileSaving += ledger.WasSaving();
            withTemporaryFile += HoldsTemporaryFile(folder.Path());
        }
        ExpectARestartCarriesOn(options, isFirstLife);
        // The next life would start from the folder of a failed one, so the test stops here.
        ASSERT_FALSE(HasFailure());
    }
    fmt::print("{} kills, {} in the middle of a save, {} restarts beside a temporary file\n", kills, whileSaving,
               withTemporaryFile);
}

INSTANTIATE_TEST_SUITE_P(From, Kills, ValuesIn(kStages), [](const auto& test) { return test.param; });

}  // namespace
