#include <sstream>

#include <benchmark/benchmark.h>

#include "framework/scenes/CSceneManager.h"
#include "museum/figures/FigureModule.h"
#include "support/Playing.h"

namespace {

/// The counters are those of the playtest's `bench` command.
void Measure(Playtest& game, benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state) {
        std::istringstream figures(game.Run("bench 90"));
        std::string name;
        for (double value = 0; figures >> name >> value;) state.counters[name] = value;
    }
    // It would count what the benchmarks before this one took, too.
    state.counters.erase("peak_rss_mb");
}

/// Three open halls, a full queue and the main screen.
void PlaytestInTheMuseum(benchmark::State& state) {
    Playtest game;
    SkipTutorial();
    EnterMuseum(game);
    CrowdMuseum();
    game.Wait(45);
    Measure(game, state);
}
BENCHMARK(PlaytestInTheMuseum)->Iterations(1)->Unit(benchmark::kSecond);

/// From the first throw of the die on.
void PlaytestOnABoard(benchmark::State& state) {
    Playtest game;
    SkipTutorial();
    EnterMuseum(game);
    Module<FigureModule>().SetHp(100);
    CSceneManager::Instance().ChangeScene("ExploreScene", {static_cast<int>(state.range(0))});
    game.Gone("UI_Loading");
    game.Wait(2);
    game.Tap("ShaiziButton");
    Measure(game, state);
}
BENCHMARK(PlaytestOnABoard)->ArgName("map")->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
