/*
 * Tests particles, trails and flipbooks by letting a test world run for a known time and then
 * looking at what they show. Particles and trails are judged by the quads they draw, flipbooks by
 * their current frame.
 */
#include "Quads.h"
#include "engine/animation/Flipbook.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Trail.h"
#include "support/TestWorld.h"

namespace {

TEST(ParticlesTest, ABurstFliesFallsFadesAndTakesItsObjectWithIt) {
    TestWorld world;
    Random untouched = Chance();
    const Ref<Particles> burst = world
                                     .Build(R"(<Particles sprite="fx_dot" burst="3" lifetime="2" speed="100"
        direction="0" spread="0" gravity="80" colorOverLife="#ffff, #fff0" additive="true" destroyWhenDone="true"/>)")
                                     .Get<Particles>();
    world.Step(31);
    burst->SetPaused(true);
    // Longer than the whole lifetime of 2 s, so the burst survives this only if pausing stops its
    // age as well.
    world.Wait(5);
    const std::vector<Quad> quads = QuadsOf(*burst);
    ASSERT_EQ(quads.size(), 3U);
    // One second of flight: x is 100 * 1, and gravity gives y = -80 * 1 * 1 / 2 = -40.
    EXPECT_NEAR(quads[0].bounds.Centre().x, 100, 0.1);
    EXPECT_NEAR(quads[0].bounds.Centre().y, -40, 0.1);
    // Half way through life the alpha is one half, which scales the colour to about 128; additive
    // drawing then leaves the alpha itself at 0.
    EXPECT_NEAR(quads[0].color.r, 128, 1);
    EXPECT_EQ(quads[0].color.a, 0);

    burst->SetPaused(false);
    world.Wait(1.1F);
    EXPECT_FALSE(burst);
    // The copy was taken before the burst, so equal values show that particles draw nothing from
    // the shared generator.
    EXPECT_EQ(Chance().Value(), untouched.Value());
}

TEST(ParticlesTest, AStreamKeepsItsRateUntilItsTimeIsUpOrItIsStopped) {
    TestWorld world;
    auto& stream = world.Build(R"(<Particles sprite="fx_dot" rate="7" seconds="1.5" lifetime="4" autoplay="false"/>)")
                       .Get<Particles>();
    world.Wait(1);
    EXPECT_TRUE(QuadsOf(stream).empty());
    stream.Play();
    world.Wait(3);
    // 7 * 1.5 = 10.5 gives ten whole particles, and after 3 s none has reached its lifetime of 4
    // s.
    EXPECT_EQ(QuadsOf(stream).size(), 10U);

    stream.Object().Hide();
    stream.Object().Show();
    stream.Play();
    world.Wait(0.5F);
    stream.Stop();
    world.Wait(1);
    // 7 * 0.5 = 3.5 gives three. Hiding dropped the earlier ten, while stopping lets those in
    // flight live on.
    EXPECT_EQ(QuadsOf(stream).size(), 3U);
}

TEST(TrailTest, CoversTheRecentWayInScenesAndPanelsAlike) {
    TestWorld world;
    // A stride of 0.1 in the scene is drawn as long as one of 10 in a panel, so both cases share
    // the numbers below.
    const std::pair<SceneObject*, float> cases[] = {{nullptr, 0.1F}, {&world.Build("<Panel/>"), 10}};
    for (const auto& [parent, stride] : cases) {
        auto& trail = world.Build(R"(<Trail sprite="fx_streak" seconds="0.19" width="20"/>)", parent).Get<Trail>();
        for (int i = 0; i < 20; ++i) {
            trail.Object().SetPosition(trail.Object().Position() + Vec3{stride, 0, 0});
            world.Step();
        }
        const std::vector<Quad> quads = QuadsOf(trail);
        ASSERT_FALSE(quads.empty());
        // Five strides of 10 fit into 0.19 s; the older part of the way has dropped out. The first
        // quad is the oldest end, hence the fainter one.
        EXPECT_NEAR(quads.front().bounds.min.x, -50, 0.1);
        EXPECT_NEAR(quads.back().bounds.max.x, 0, 0.1);
        EXPECT_NEAR(quads.back().bounds.Size().y, 20, 0.1);
        EXPECT_LT(quads.front().color.a, quads.back().color.a);

        world.Wait(0.3F);
        EXPECT_TRUE(QuadsOf(trail).empty());
    }
}

TEST(FlipbookTest, LoopsOrHoldsItsLastFrame) {
    TestWorld world;
    auto& looping = world.Build(R"(<Flipbook frames="fx_dot, fx_star, fx_ring" fps="2"/>)").Get<Flipbook>();
    auto& once = world.Build(R"(<Flipbook frames="fx_dot, fx_ring" fps="2" loop="false"/>)").Get<Flipbook>();
    world.Wait(2.2F);
    // Two frames at 2 per second are over after 1 s, so the last one is held.
    EXPECT_EQ(once.CurrentFrame(), world->FindSprite("fx_ring"));
    looping.Stop();
    world.Wait(0.5F);
    // 2.2 s * 2 = 4.4 means frame 4, which is index 1 after one loop of three. Stopping keeps it
    // there, and playing starts again from the first.
    EXPECT_EQ(looping.CurrentFrame(), world->FindSprite("fx_star"));
    looping.Play();
    EXPECT_EQ(looping.CurrentFrame(), world->FindSprite("fx_dot"));
}

}  // namespace
