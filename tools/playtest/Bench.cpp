/*
 * Measures what frames of a running game cost in processor time, draw calls and memory. It steps
 * the game without drawing, then steps and draws as many frames again, so the second part carries
 * on from where the first one left the world.
 */
#include "playtest/Bench.h"

#include <ostream>

#include <sys/resource.h>

#include "app/Game.h"
#include "engine/core/Error.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/services/CpuTime.h"
#include "playtest/Playtest.h"

namespace {

// Processor time of this thread in seconds, less what file writes took. Only differences between
// two calls are of use.
double LogicSeconds() {
    return CpuTime::OfThread() - CpuTime::OfFileWrites();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void RunBench(Playtest& game, int frames, std::ostream& out) {
    if (frames < 1) Fail("a benchmark needs at least one frame");
    World& world = game.GetWorld();
    OffscreenRenderer& renderer = game.GetRenderer();
    const auto printMilliseconds = [&](std::string_view name, double seconds) {
        // Gives the mean of a frame: 0.5 seconds over 100 frames print as 5.0000.
        out << fmt::format("{} {:.4f}\n", name, seconds * 1000 / frames);
    };
    out << fmt::format("visitors {}\n", CountVisitors(world));

    const double logicStart = LogicSeconds();
    for (int frame = 0; frame < frames; ++frame) game.Step();
    printMilliseconds("logic_ms_per_frame", LogicSeconds() - logicStart);

    // The first frame drawn starts OpenGL and loads the pages, which is no part of what a frame costs.
    renderer.Present(world.Draw());
    const std::size_t callsStart = renderer.DrawCalls();
    const double processStart = CpuTime::OfProcess();
    const double threadStart = CpuTime::OfThread();
    for (int frame = 0; frame < frames; ++frame) {
        game.Step();
        renderer.Present(world.Draw());
    }
    printMilliseconds("cpu_ms_per_frame", CpuTime::OfProcess() - processStart);
    printMilliseconds("main_thread_cpu_ms_per_frame", CpuTime::OfThread() - threadStart);
    out << fmt::format("draw_calls_per_frame {:.1f}\n",
                       static_cast<double>(renderer.DrawCalls() - callsStart) / frames);
    // The peak is that of the whole process so far, including whatever ran before the benchmark.
    out << fmt::format("peak_rss_mb {:.1f}\n", PeakMegabytes());
}
