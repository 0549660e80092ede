#include <benchmark/benchmark.h>

#include "engine/animation/Rig.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/services/Assets.h"
#include "engine/services/Clock.h"

namespace {

/// One frame of a world that holds nothing but sixty walking people; with the argument 1 they are also drawn.
void CrowdOfRigs(benchmark::State& state) {
    const FolderAssets assets(FolderAssets::BesideExecutable());
    const ManualClock clock(DateTime::From({2026, 3, 1, 10}));
    World world({.assets = assets, .clock = clock});
    SceneObject::Create("Camera").Add<Camera>();
    for (int i = 0; i < 60; ++i) {
        Rig& rig = SceneObject::Create("Walker").Add<Rig>();
        rig.Load("human");
        rig.Play("runa", true);
    }
    for ([[maybe_unused]] const auto frame : state) {
        world.Step(1.0F / 30);
        if (state.range(0) != 0) benchmark::DoNotOptimize(world.Draw());
    }
}
BENCHMARK(CrowdOfRigs)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
