/*
 * Runs a script of commands against a game without a display and reports through printed lines and
 * the exit status. The options are parsed first, then the assets and a log listener are set up,
 * and only then is the game started, so both outlast it. A failed command or a logged error gives
 * EXIT_FAILURE, while bad arguments or a failed start give a status of their own.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/services/Assets.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace {

constexpr int kStartUpFailed = 2;

// Throws a CLI error, so a bad time is reported like any other wrong argument.
DateTime ParseClock(const std::string& text) {
    CivilTime time;
    char rest = 0;
    // The last field catches trailing text: "2026-03-01T10:00:00Z" reads seven fields instead of
    // six, and a time without seconds reads fewer.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &time.year, &time.month, &time.day,
                                 &time.hour, &time.minute, &time.second, &rest);
    const bool isDate = time.year > 0 && time.month >= 1 && time.month <= 12 && time.day >= 1 && time.day <= 31;
    const bool isTime = std::min({time.hour, time.minute, time.second}) >= 0 && time.minute < 60 && time.second < 60;
    // Converting there and back exposes a day its month lacks: 30 February comes back as a day in
    // March, and 2 is not 30. An hour past 23 has no check of its own and is caught by the same
    // change of day.
    if (read != 6 || !isDate || !isTime || DateTime::From(time).Civil().day != time.day) {
        throw CLI::ValidationError("--clock", "expected a time such as 2026-03-01T10:00:00");
    }
    return DateTime::From(time);
}

void PrintFailure(std::string why) {
    // Keeps a failure to one line, so whoever reads the output can match answers to commands.
    std::ranges::replace(why, '\n', ' ');
    std::cout << "fail: " << why << std::endl;
}

/// Tells whether every command succeeded.
bool RunScript(Playtest& game, std::istream& script, bool stopAtFailure) {
    bool succeeded = true;
    // The stop is checked before reading, so no further line is taken from the script after a
    // failure that ends it.
    for (std::string line; (succeeded || !stopAtFailure) && std::getline(script, line);) {
        try {
            // A false result prints no "ok" but is not a failure; only an exception is.
            if (RunCommand(game, line, std::cout)) std::cout << "ok" << std::endl;
        } catch (const std::exception& error) {
            PrintFailure(error.what());
            succeeded = false;
        }
    }
    return succeeded;
}

int Play(const PlaytestOptions& options, const std::string& script) {
    Playtest game(options);
    // Throwing here still destroys the game on the way out, and main reports it as a failed start.
    if (const std::optional<std::string> failure = StartUpFailure(game.GetWorld())) Fail("{}", *failure);
    std::ifstream file(script);
    // Standard input carries on after a failed command, while a script file stops at the first
    // one.
    return RunScript(game, script == "-" ? std::cin : file, script != "-") ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    PlaytestOptions options;
    std::filesystem::path assetsFolder = FolderAssets::BesideExecutable();
    std::string script;

    CLI::App app("Plays the game without a display.");
    app.add_option("--data", options.dataFolder, "Folder for the saves; a temporary one if not given")
        ->type_name("DIR");
    app.add_option("--assets", assetsFolder, "Folder of baked assets")->type_name("DIR");
    app.add_option("--seed", options.seed, "Seed of the game's chances")->capture_default_str();
    app.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { options.clock = ParseClock(text); },
        "The device's time at the start, such as 2026-03-01T10:00:00");
    app.add_option("--language", options.language, "The device's language")
        ->check(CLI::IsMember({"zh_CN", "zh_TW", "en_US"}));
    app.add_option("--height", options.height, "The screen's height")
        ->check(CLI::Range(static_cast<int>(World::kMinScreenHeight), static_cast<int>(World::kMaxScreenHeight)));
    app.add_option("script", script, "File of commands, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    app.footer("Commands:\n" + DescribeCommands());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here too.
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kStartUpFailed;
    }

    const FolderAssets assets(assetsFolder);
    options.assets = &assets;
    // The game has quit by the time Play returns, so errors logged during its shutdown count too,
    // even if every command succeeded.
    bool errorLogged = false;
    const Log::Listener listener(
        [&](Log::Level level, std::string_view) { errorLogged |= level == Log::Level::Error; });
    try {
        const int status = Play(options, script);
        return errorLogged ? EXIT_FAILURE : status;
    } catch (const std::exception& error) {
        PrintFailure(fmt::format("start-up: {}", error.what()));
        return kStartUpFailed;
    }
}
