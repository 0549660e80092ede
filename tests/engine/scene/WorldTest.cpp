/*
 * Drives a whole TestWorld frame by frame and checks when hooks, delays, routines and destruction
 * take effect. Probe writes each hook it receives into a string, so one comparison shows both
 * which hooks ran and in what order. References of type Ref turn false once their target is gone,
 * which is how the tests watch lifetimes. The last two tests check the arithmetic between anchors,
 * world positions and screen pixels.
 */
#include "engine/core/Error.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ComponentSingleton.h"
#include "engine/scene/Routines.h"
#include "support/TestWorld.h"

namespace {

/// Notes each hook that is called, and runs whatever the test has put there.
struct Probe : Component {
    void OnStart() override { calls += "start "; }
    void OnFrame() override {
        calls += "frame ";
        if (onFrame) onFrame();
    }
    void OnAnimate() override { calls += "animate "; }
    void OnAfterFrame() override { calls += "after "; }

    // The counter belongs to the caller and must outlive the routine. With destroyOwner set, the
    // second step destroys the object that the routine runs on, and the routine then still reaches
    // its co_await, so it must end there without being resumed.
    Routine Count(int* steps, bool destroyOwner) {
        for (;;) {
            ++*steps;
            if (destroyOwner && *steps == 2) Object().DestroyNow();
            co_await Seconds{0.5F};
        }
    }

    std::string calls;
    std::function<void()> onFrame;
};

struct Keeper : ComponentSingleton<Keeper> {};

Probe& NewProbe(SceneObject* parent = nullptr) {
    return SceneObject::Create("probe", parent).Add<Probe>();
}

}  // namespace

TEST(World, AFrameRunsItsStepsInOrderAndOnlyOnVisibleObjects) {
    TestWorld world;
    Probe& probe = NewProbe();
    // Hidden before its first frame, the object doesn't even get OnStart. That call is made up for
    // in the first frame after Show, ahead of OnFrame.
    probe.Object().Hide();
    world.Step();
    EXPECT_EQ(probe.calls, "");

    probe.Object().Show();
    // A delay of 0 runs within the next frame, after OnFrame and before OnAnimate.
    probe.After(0, [&] { probe.calls += "delay "; });
    world.Step();
    EXPECT_EQ(probe.calls, "start frame delay animate after ");
}

TEST(World, ACallbackThatThrowsOrDestroysOthersEndsOnlyItself) {
    TestWorld world;
    Probe& thrower = NewProbe();
    Probe& destroyer = NewProbe();
    const Ref<Probe> victim = NewProbe();
    Probe& last = NewProbe();
    thrower.onFrame = [] { Fail("boom"); };
    // The destroyer is reached before its victim, so the frame has to pass over an object that
    // vanished while the hooks were being called, and then over the destroyer itself.
    destroyer.onFrame = [&] {
        victim->Object().DestroyNow();
        destroyer.Object().DestroyNow();
    };
    world.Step();
    EXPECT_ERROR_LOGGED("boom");
    EXPECT_FALSE(victim);
    EXPECT_FAILS_WITH(victim->calls.clear(), "Probe that is gone");
    // The last probe was created after the others, so its complete list shows that neither the
    // exception nor the two removals cut the frame short.
    EXPECT_EQ(last.calls, "start frame animate after ");
}

TEST(World, DestructionWaitsForTheEndOfTheFrameAndSilencesCallbacks) {
    TestWorld world;
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<Probe> child = NewProbe(&parent);
    int calls = 0;
    auto guarded = child->WhileAlive([&] { ++calls; });
    child->After(0.1F, [&] { ++calls; });

    // Destroy only marks the parent: the child is still there for the first guarded() call, which
    // gives the single count. The removal at the end of the next frame comes before the 0.1 s
    // delay is up, and it also turns the second guarded() call into nothing.
    parent.Destroy();
    guarded();
    EXPECT_TRUE(child);
    world.Wait(1);
    guarded();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world->CountObjects(), 0);
}

TEST(World, RoutinesKeepGameTimeAndMayDestroyTheirOwner) {
    TestWorld world;
    int steps = 0;
    int doomedSteps = 0;
    Probe& probe = NewProbe();
    Probe& doomed = NewProbe();
    probe.StartRoutine(probe.Count(&steps, false));
    doomed.StartRoutine(doomed.Count(&doomedSteps, true));
    world.Wait(1);
    // Steps fall at 0, 0.5 and 1 second, which makes three. The doomed routine stops at its
    // second, so one routine is left running.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(doomedSteps, 2);
    EXPECT_EQ(Routines::Instance().Count(), 1);

    world->SetTimeScale(0);
    world.Wait(2);
    world->SetTimeScale(1);
    // The fourth step is due half a second after the third. Two seconds at time scale 0 add
    // nothing, and a single frame of 60 seconds is cut to less than that half second.
    world->Step(60);
    EXPECT_EQ(steps, 3) << "neither stopped time nor a stall counts in full";
}

TEST(World, SingletonsOutliveScenesButNotARestart) {
    // Being static, the counter outlives the world, yet its value must go back to the initial 7
    // with each restart.
    static PerWorld<int> counter{7};
    TestWorld world;
    world.assets.files["layouts/Scenes/One.xml"] = R"(<Scene><Object name="Thing"/></Scene>)";
    const Ref<SceneObject> thing = world->LoadScene("One").Find("Thing");
    const Ref<Keeper> keeper = Keeper::Instance();
    // Keeper::Instance() has already made the one that counts, so this later one has to give way
    // and be gone after the step.
    const Ref<Keeper> second = SceneObject::Create("second").Add<Keeper>();
    ++*counter;

    world->UnloadScenes();
    world.Step();
    EXPECT_FALSE(thing);
    EXPECT_FALSE(second);
    EXPECT_EQ(keeper, &Keeper::Instance());

    world.Restart();
    EXPECT_FALSE(keeper);
    EXPECT_EQ(*counter, 7);
}

TEST(SceneObject, AnchorsFollowTheScreen) {
    TestWorld world;
    SceneObject& panel = world.Build(R"(<Panel><Object name="Bar" anchor="top-edge" pivot="top" w="-50" h="100">
        <Object name="Cap" anchor="right" x="-10" w="20" h="20"/></Object></Panel>)");
    // The screen starts at 750 by 1334. A width of -50 on a stretched edge means 50 less than the
    // parent, so 700 wide from 25 to 725, and the top pivot hangs the 100 of height down from
    // 1334.
    EXPECT_EQ(panel.Find("Bar").WorldRect(), (Rect{{25, 1234}, {725, 1334}}));
    world->SetScreenHeight(1668);
    // On the taller screen the middle of the bar lies at 1668 - 50 = 1618, and its right edge at
    // 725, less 10, gives 715.
    EXPECT_EQ(panel.Find("Bar/Cap").Position(), (Vec3{715, 1618, 0}));
    panel.Find("Cap").SetPosition({100, 200, 0});
    EXPECT_EQ(panel.Find("Cap").Position(), (Vec3{100, 200, 0}));
}

TEST(Camera, MapsBothTheUprightMuseumAndTheFlatBoardToTheScreen) {
    TestWorld world;
    SceneObject& scene =
        world.Build(R"(<Object><Camera z="-10"/><Collider name="Stand" x="1" y="2" w="1" h="1"/></Object>)");
    Camera& camera = Camera::Main();
    // One unit is 100 pixels here and the middle of the screen is (375, 667), so (1, 2) lands at
    // (475, 867). The stand reaches half a unit to each side, up to x = 525, which is why 500 hits
    // it and 530 doesn't.
    EXPECT_LT(Length(camera.WorldToScreen({1, 2, 0}) - Vec2{475, 867}), 0.01F);
    EXPECT_EQ(Collider::At(camera.ScreenToWorld({500, 900})), &scene.Find<Collider>("Stand"));
    EXPECT_EQ(Collider::At(camera.ScreenToWorld({530, 900})), nullptr);

    // Turned by 90 degrees and raised to y = 10, the camera looks straight down, so z takes the
    // place of y and (1, 0, 2) lands on the same pixel as before.
    camera.Object().SetAngles({90, 0, 0});
    camera.Object().SetPosition({0, 10, 0});
    EXPECT_LT(Length(camera.WorldToScreen({1, 0, 2}) - Vec2{475, 867}), 0.01F);
}
