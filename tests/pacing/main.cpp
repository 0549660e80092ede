/*
 * Lets a bot play a new game for each seed and reports how fast the plays progressed. Play() runs
 * one game and returns its measurements; the print functions then turn all plays into Markdown
 * tables, and a chart is drawn on request. Problems are reported as logged errors, which a
 * listener in main() turns into a failing exit code, so the tables are still printed when an aim
 * is missed.
 */
#include <algorithm>
#include <filesystem>
#include <functional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/player/PlayerModule.h"
#include "pacing/PacingChart.h"
#include "playtest/Playtest.h"
#include "scenarios/bot/Bot.h"
#include "scenarios/bot/Novices.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaps = 4;
constexpr int kNoviceTrips = 10;
constexpr std::size_t kMinutesPerRow = 15;

struct Stage {
    const char* name;
    int level;
};
// One game passes through these in turn, so the levels must rise.
constexpr Stage kStages[] = {{"early", 4}, {"middle", 13}, {"late", 24}};

void KeepSaves(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& file : fs::directory_iterator(from)) {
        // Leaves empty files out. As the target is a folder, a file keeps its name in it and
        // replaces one kept by an earlier run.
        if (file.file_size() > 0) fs::copy(file, to, fs::copy_options::overwrite_existing);
    }
}

Pacing Play(std::uint64_t seed, const fs::path& savesFolder) {
    Playtest game({.seed = seed});
    Bot bot(game, seed);
    for (const Stage& stage : kStages) {
        bot.PlayUntil(Pacing::kLongestGameMinutes,
                      [&stage] { return Module<PlayerModule>().AccountLvl() >= stage.level && Bot::IsAtHome(); });
        if (!savesFolder.empty()) KeepSaves(game.DataFolder(), savesFolder / stage.name);
    }
    bot.PlayUntil(Pacing::kLongestGameMinutes);
    // Does not stop the run: the error makes the program fail in the end, but the measurements are
    // still returned.
    if (!Bot::IsComplete()) Log::Error(fmt::format("seed {} did not get to the end", seed));
    return bot.GetPacing();
}

void PrintCourse(const Pacing& play) {
    // Points at the two records instead of copying them. An entry such as 5@42 means that the
    // count 5 was reached in minute 42.
    for (const auto& [name, times] : {std::pair{"level", &play.levelAt}, {"exhibits", &play.exhibitsAt}}) {
        fmt::print("{}", name);
        for (const auto& [count, minute] : *times) fmt::print(" {}@{:.0f}", count, minute);
        fmt::print("\n");
    }
    fmt::print("trips");
    for (const auto& [map, trips] : play.trips) fmt::print(" {}x{}", map, trips.made);
    fmt::print(", longest wait for a purchase from minute {:.0f}\n", play.longestWithoutPurchase.from);
    fmt::print("minute level influence gold/s      purse     earned    offline diamonds\n");
    // The index of a sample is its minute, so the rows show minutes 15, 30, 45 and so on, and a
    // play of 15 samples or fewer prints none.
    for (std::size_t minute = kMinutesPerRow; minute < play.samples.size(); minute += kMinutesPerRow) {
        const Pacing::Sample& at = play.samples[minute];
        fmt::print("{:6} {:5} {:9.0f} {:6} {:10.0f} {:10.0f} {:10.0f} {:8.0f}\n", minute, at.level, at.influence,
                   at.goldPerSecond, at.gold, at.goldEarned, at.offlineReward, at.diamonds);
    }
}

/// One row of a Markdown table, with a column for each play-through.
void PrintRow(const std::vector<Pacing>& plays, const std::string& name,
              const std::function<double(const Pacing&)>& figure, int decimals = 0) {
    fmt::print("| {} |", name);
    for (const Pacing& play : plays) fmt::print(" {:.{}f} |", figure(play), decimals);
    fmt::print("\n");
}

// The headings come from the seeds and the figures from the plays, so both lists must have the
// same order and length.
void PrintMilestones(const std::vector<Pacing>& plays, const std::vector<std::uint64_t>& seeds) {
    fmt::print("| Minutes, by seed |");
    for (const std::uint64_t seed : seeds) fmt::print(" {} |", seed);
    fmt::print("\n|---|");
    for (std::size_t column = 0; column < seeds.size(); ++column) fmt::print("--:|");
    fmt::print("\n");
    PrintRow(
        plays, "Level 2", [](const Pacing& play) { return play.levelAt.at(2); }, 1);
    // As with the level above and the maps below, at() demands that the play has reached the
    // milestone; there is no figure for one that has not.
    for (const int hall : {2, 3}) {
        PrintRow(plays, fmt::format("An exhibit in hall {}", hall),
                 [=](const Pacing& play) { return play.standAt.at(hall); });
    }
    for (int map = 2; map <= kMaps; ++map) {
        PrintRow(plays, fmt::format("Map {}", map), [=](const Pacing& play) { return play.mapAt.at(map); });
    }
    PrintRow(plays, "Every map and exhibit", &Pacing::CollectedAt);
    // The last entry belongs to the highest level, so its minute is when the top was reached.
    PrintRow(plays, "Top level", [](const Pacing& play) { return play.levelAt.rbegin()->second; });
    PrintRow(
        plays, "Longest wait for a purchase", [](const Pacing& play) { return play.longestWithoutPurchase.minutes; },
        1);
    PrintRow(plays, "Longest wait for a level or an exhibit",
             [](const Pacing& play) { return play.longestWithoutNews.minutes; });
    PrintRow(plays, "Largest purse, in minutes of earnings", &Pacing::LargestHoardMinutes);
    PrintRow(plays, "Largest offline reward, in minutes of income", &Pacing::LargestOfflineMinutes);
}

void PrintRefills(const std::vector<Pacing>& plays, const std::vector<std::uint64_t>& seeds) {
    fmt::print("\n| Trips that needed a refill | One-star team, no tools | The bot's team |\n|---|--:|--:|\n");
    for (int map = 1; map <= kMaps; ++map) {
        Pacing::Trips novices, own;
        // The novices make their trips anew for each seed: with six seeds, 60 are asked for on
        // each map. The bot's own trips are taken from the plays already made.
        for (const std::uint64_t seed : seeds) novices += SendNovices(map, kNoviceTrips, seed);
        for (const Pacing& play : plays) own += play.trips.at(map);
        fmt::print("| Map {} | {} of {} | {} of {} |\n", map, novices.refilled, novices.made, own.refilled, own.made);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::uint64_t> seeds{1, 2, 3, 4, 5, 6};
    fs::path chart, savesFolder;
    bool showCourse = false;

    CLI::App app("Lets the bot play the whole game, and measures its pacing. Fails if an aim is missed.");
    app.add_option("seeds", seeds, "A new game is played for each")->capture_default_str();
    app.add_option("--chart", chart, "Draws the plays as an SVG")->type_name("FILE");
    app.add_option("--saves", savesFolder, "Keeps an early, a middle and a late save of the first seed")
        ->type_name("DIR");
    app.add_flag("--course", showCourse, "Prints how each play went, by the quarter of an hour");
    // Returns from main() on a wrong argument or a call for help, before any game is played.
    CLI11_PARSE(app, argc, argv);

    bool failed = false;
    Log::SetThreshold(Log::Level::Warning);
    // Catches every error logged while it exists, from the games as well as from this program. It
    // refers to the flag, which therefore has to be declared before it.
    const Log::Listener errors([&failed](Log::Level level, std::string_view) { failed |= level == Log::Level::Error; });
    Attempt([&] {
        std::vector<Pacing> plays;
        for (const std::uint64_t seed : seeds) {
            // The argument is worked out before the play is added, so the list is empty for the
            // first seed alone and only that game keeps its saves.
            plays.push_back(Play(seed, plays.empty() ? savesFolder : ""));
            if (showCourse) PrintCourse(plays.back());
            for (const std::string& aim : plays.back().MissedAims(true))
                Log::Error(fmt::format("seed {}: {}", seed, aim));
        }
        PrintMilestones(plays, seeds);
        PrintRefills(plays, seeds);
        if (!chart.empty()) WriteFileAtomically(fs::absolute(chart), DrawPacingChart(plays));
    });
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
