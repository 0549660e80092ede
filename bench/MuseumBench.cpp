#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/services/Assets.h"

namespace {

namespace fs = std::filesystem;

/// The figures that one of the programs in programs/ printed, over all its runs.
class Readings {
public:
    /// Adds `first_frame_ms`, the time from starting the program until it told of its first frame.
    void Run(const std::string& program, const std::string& task, const fs::path& argument) {
        const fs::path path = FolderAssets::BesideExecutable().parent_path() / program;
        const std::string command = fmt::format("exec '{}' {} '{}'", path.string(), task, argument.string());
        const auto start = std::chrono::steady_clock::now();
        std::FILE* output = popen(command.c_str(), "r");
        if (!output) Fail("cannot run {}", command);
        for (char line[256]; std::fgets(line, sizeof line, output);) {
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
            std::string name;
            double value = 0;
            if (std::istringstream(line) >> name >> value) figures[name].push_back(value);
            if (name == "first_frame_cpu_ms") figures["first_frame_ms"].push_back(elapsed.count());
        }
        if (pclose(output) != 0) Fail("{} failed", command);
    }

    double Median(const std::string& name) const {
        std::vector<double> values = figures.at(name);
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

    void Report(benchmark::State& state, const std::string& prefix = "") const {
        for (const auto& [name, values] : figures) state.counters[prefix + name] = Median(name);
    }

private:
    std::map<std::string, std::vector<double>> figures;
};

/// The save of a full museum, of which every run gets a fresh copy.
class FullSave {
public:
    FullSave() { Readings().Run("full_museum", "save", folder / "original"); }
    ~FullSave() { fs::remove_all(folder); }

    fs::path Copy() const {
        fs::remove_all(folder / "copy");
        fs::copy(folder / "original", folder / "copy");
        return folder / "copy";
    }

private:
    fs::path folder = fs::temp_directory_path() / fmt::format("museum-bench-{}", getpid());
};

/// The programs take turns, so that the machine's moods touch them alike. The bare one runs twice: with the quads that
/// the game really hands to SDL, which the ratios go by, and with the whole ones from which those were cut.
void MuseumBesideBareSdl(benchmark::State& state) {
    const FullSave save;
    Readings game, bare, bareWhole;
    for ([[maybe_unused]] const auto round : state) {
        const fs::path folder = save.Copy();
        game.Run("full_museum", "frames", folder);
        bare.Run("bare_quads", "", folder / "cut_quads");
        bareWhole.Run("bare_quads", "", folder / "whole_quads");
    }
    game.Report(state, "game_");
    bare.Report(state, "bare_");
    state.counters["bare_whole_frame_cpu_ms"] = bareWhole.Median("frame_cpu_ms");
    for (const std::string name : {"frame_cpu", "first_frame", "first_frame_cpu"}) {
        state.counters["ratio_" + name] = game.Median(name + "_ms") / bare.Median(name + "_ms");
    }
    state.counters["more_memory_mb"] = game.Median("memory_peak_mb") - bare.Median("memory_peak_mb");
}
BENCHMARK(MuseumBesideBareSdl)->Iterations(5)->Unit(benchmark::kSecond);

/// Milliseconds in the costliest frame of each panel's first opening.
void OpeningPanels(benchmark::State& state) {
    const FullSave save;
    Readings panels;
    for ([[maybe_unused]] const auto round : state) panels.Run("full_museum", "panels", save.Copy());
    panels.Report(state);
}
BENCHMARK(OpeningPanels)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
