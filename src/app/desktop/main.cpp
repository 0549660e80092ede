/*
 * Reads the command line, builds the desktop services and the world on top of them, and runs the
 * game until the window's loop ends. The exit code tells a normal end from a failed start-up and
 * from an exception.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Game.h"
#include "engine/scene/World.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Window.h"
#include "engine/services/Assets.h"
#include "engine/services/Clock.h"
#include "engine/services/FolderLock.h"

namespace {

constexpr const char* kTitle = "Three Halls";
constexpr const char* kDataFolderName = "three-halls";
/// The icon has a page to itself.
constexpr const char* kIconPath = "atlas/icon-1.page";
// Differs from EXIT_FAILURE, so that a caller can tell a start-up that failed inside the game from
// an error thrown out of Play.
constexpr int kStartUpFailed = 2;

int Play(const std::string& dataFolder) {
    // Locals are destroyed in reverse order, so the lock is held until the world, which uses the
    // folder, is gone. For the same reason the assets, clock, window and audio are declared before
    // the world that is given them.
    const FolderLock lock(dataFolder);
    const FolderAssets assets(FolderAssets::BesideExecutable());
    const SystemClock clock;
    Window window(assets, kTitle, kIconPath);
    SdlAudio audio(assets);
    World world({.assets = assets,
                 .clock = clock,
                 .dataFolder = dataFolder,
                 .seed = std::random_device{}(),
                 .renderer = &window.GetRenderer(),
                 .audio = &audio,
                 .systemLanguage = Desktop::Locale(),
                 .decimalSeparator = Desktop::DecimalSeparator(),
                 .deviceId = Desktop::DeviceId()});
    LaunchGame(world);
    window.Run(world);
    // Main catches a start-up error and shows it on screen, so it never arrives here as an
    // exception and has to be asked for.
    return StartUpFailure(world) ? kStartUpFailed : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    CLI::App app("Run a museum, and send expeditions for its exhibits.");
    app.add_option("--data", dataFolder, "Folder for the saves, instead of the one under $XDG_DATA_HOME")
        ->type_name("DIR");
    // Returns from main by itself on a bad option or on --help, before any folder is touched.
    CLI11_PARSE(app, argc, argv);

    try {
        return Play(dataFolder.empty() ? Desktop::DataFolder(kDataFolderName).string() : dataFolder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "museum: {}.\n", error.what());
        return EXIT_FAILURE;
    }
}
