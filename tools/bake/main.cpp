/*
 * Reads the folders and fonts from the command line, runs one bake and turns its outcome into an
 * exit status.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/Baker.h"

int main(int argc, char** argv) {
    BakeOptions options;
    CLI::App app("Bakes the game's asset sources into the files that it loads.");
    app.add_option("sources", options.sources, "Folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "Folder to bring up to date")->required();
    app.add_option("--cache", options.cache, "Folder for rendered sprites, pages and sounds")->required();
    app.add_option("--font", options.font, "The game's typeface")->required()->check(CLI::ExistingFile);
    app.add_option("--sound-font", options.soundFont, "Instruments for the scores")
        ->required()
        ->check(CLI::ExistingFile);
    // On a bad command line or a request for help this macro returns from main by itself.
    CLI11_PARSE(app, argc, argv);
    // A variable that is set and not empty wins over --cache, which must still be given.
    if (const char* shared = std::getenv("MUSEUM_BAKE_CACHE"); shared && *shared) options.cache = shared;

    try {
        // Problems that the bake returns and an exception that ends it both go to stderr and make
        // the exit status a failure.
        const std::vector<std::string> problems = Bake(options);
        for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
        return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
