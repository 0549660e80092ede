/*
 * Loads a scene from the XML text below, lets it run in and then times single steps of the world.
 * TrialAssets hands out that text as the layout of the scene "Trial" and leaves other paths to the
 * asset folder, so the scene takes the engine's usual way of loading. The layout names Wanderer,
 * which must therefore be in the catalog before LoadScene.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/PathFollower.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/ComponentCatalog.h"
#include "engine/scene/layout/Layouts.h"
#include "engine/services/Assets.h"
#include "engine/services/Clock.h"

namespace {

constexpr float kFrame = 1.0F / 30;
// Fifteen frames of kFrame, so sixty walkers ask for about four ways in each frame.
constexpr float kRepathSeconds = 0.5F;

// The walkers start at y -6, inside the walkable area, which reaches down to -6.4. The colour tags
// are escaped, as the text is XML and they must reach the Text component as plain characters.
constexpr const char* kTrialScene = R"(
<Scene>
  <Style name="stand" blocked="true" points="-0.6 0, -0.4 -0.3, 0.4 -0.3, 0.6 0, 0.4 0.3, -0.4 0.3"/>
  <Camera z="-38" background="#A6CF62"/>
  <NavGrid component="DepthBand" from="11" to="999">
    <NavArea points="-3.6 -6.4, 3.6 -6.4, 3.6 0, -3.6 0"/>
    <NavArea style="stand" x="-2" y="-1.5"><Picture sprite="stand_main_bronze" order="11"/></NavArea>
    <NavArea style="stand" x="0" y="-1.8"><Picture sprite="stand_main_bronze" order="11"/></NavArea>
    <NavArea style="stand" x="2" y="-1.5"><Picture sprite="stand_main_bronze" order="11"/></NavArea>
    <NavArea style="stand" x="-1" y="-3"><Picture sprite="stand_main_bronze" order="11"/></NavArea>
    <NavArea style="stand" x="1" y="-3"><Picture sprite="stand_main_bronze" order="11"/></NavArea>
    <NavArea style="stand" x="-2" y="-4.5"><Picture sprite="stand_main_bronze" order="11"/></NavArea>
    <NavArea style="stand" x="0" y="-4.2"><Picture sprite="stand_main_bronze" order="11"/></NavArea>
    <NavArea style="stand" x="2" y="-4.5"><Picture sprite="stand_main_bronze" order="11"/></NavArea>
  </NavGrid>
  <Repeat count="60" from="0" as="i">
    <Rig component="PathFinder PathFollower Wanderer" rig="human" skins="Guest1 Guest2 Guest3 Guest4 Guest5"
         animation="runa" order="11" speed="0.87" y="-6"/>
  </Repeat>
  <Panel>
    <Use template="Dialog" h="560" y="340" dimmer="">
      <Use template="ScrollList" w="560" h="420" y="-16">
        <Repeat count="20" from="1" as="i">
          <Object w="540" h="110">
            <Image sprite="Item_1001" w="90" h="90" x="-220"/>
            <Text text="$i 欢迎来到&lt;color=#FFD84A>博物馆&lt;/color>" outline="#4A2616" size="26" y="34"/>
            <Text text="歡迎來到&lt;color=#34E483>博物館&lt;/color>" outline="#4A2616" size="26"/>
            <Text text="Welcome to the &lt;color=#FF0033>museum&lt;/color>" outline="#4A2616" size="26" y="-34"/>
          </Object>
        </Repeat>
      </Use>
    </Use>
  </Panel>
</Scene>)";

/// The game's assets and the trial scene.
class TrialAssets final : public FolderAssets {
public:
    TrialAssets() : FolderAssets(BesideExecutable()) {}

    std::optional<std::string> TryRead(std::string_view path) const override {
        return path == "layouts/Scenes/Trial.xml" ? kTrialScene : FolderAssets::TryRead(path);
    }
};

}  // namespace

/// Walks from one of twelve places round the obstacles to another, and asks for its way anew twice a second.
class Wanderer final : public Component {
public:
    void OnStart() override {
        finder = Object().Get<PathFinder>();
        follower = Object().Get<PathFollower>();
        // A random first delay spreads the walkers' requests over the frames. With equal delays
        // all sixty would search in the same frame, and the cost would come in bursts.
        untilRepath = Chance().Range(0.0F, kRepathSeconds);
        PickGoal();
    }

    void OnFrame() override {
        // Until the next request the follower may still report the end of the old walk. Without
        // the second condition the walker would then pick another goal in every frame.
        if (follower->ReachedEndOfPath() && askedFor == goal) PickGoal();
        untilRepath -= FrameSeconds();
        if (untilRepath > 0) return;
        // Adding keeps the overshoot: from -0.01 the wait becomes 0.49, so the requests stay half
        // a second apart on average.
        untilRepath += kRepathSeconds;
        finder->FindPathTo(goal);
        askedFor = goal;
    }

private:
    // The columns are x -3, -1, 1 and 3, the rows y -0.8, -3.4 and -6, all clear of the stands.
    // None is the origin, so the initial askedFor cannot pass for a goal.
    void PickGoal() { goal = {Chance().Range(0, 4) * 2 - 3, Chance().Range(0, 3) * -2.6F - 0.8F}; }

    Ref<PathFinder> finder;
    Ref<PathFollower> follower;
    Vec2 goal{0};
    /// The end of a walk that was asked for before this goal counts for nothing.
    Vec2 askedFor{0};
    float untilRepath = 0;
};

namespace {

/// One frame, without drawing, of a dialog with a scrolling list in three languages over sixty people who find their
/// way round obstacles. The counter gives the draw calls that the frame would take.
void TrialScene(benchmark::State& state) {
    const TrialAssets assets;
    const ManualClock clock(DateTime::From({2026, 3, 1, 10}));
    World world({.assets = assets, .clock = clock});
    ComponentCatalog::Instance().Add<Wanderer>();
    world.LoadScene("Trial");
    // Ten seconds of world time, so that the walkers are under way before the timing starts.
    for (int frame = 0; frame < 300; ++frame) world.Step(kFrame);

    for ([[maybe_unused]] const auto frame : state) world.Step(kFrame);
    // Drawn once, after the loop, so that it adds nothing to the measured time.
    state.counters["draw_calls"] = static_cast<double>(world.Draw().batches.size());
}
BENCHMARK(TrialScene)->Unit(benchmark::kMillisecond);

}  // namespace
