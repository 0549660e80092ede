#include <sstream>

#include <benchmark/benchmark.h>

#include "support/Playing.h"

namespace {

/// The real game with three open halls and a full queue. The counters are those of the playtest's `bench` command.
void FullMuseum(benchmark::State& state) {
    Playtest game;
    SkipTutorial();
    EnterMuseum(game);
    CrowdMuseum();
    game.Wait(45);
    for ([[maybe_unused]] const auto run : state) {
        std::istringstream figures(game.Run("bench 120"));
        std::string name;
        for (double value = 0; figures >> name >> value;) state.counters[name] = value;
    }
}
BENCHMARK(FullMuseum)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
