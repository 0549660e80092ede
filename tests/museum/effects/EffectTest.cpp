/*
 * Follows effects from creation to removal, using a small layout with a rig, a trail and particles
 * that is registered before any effect is created. Creating an effect does not start it: Play()
 * places it and sets its parts going, and its lifetime counts from there. References that turn
 * false once their object is gone show when it was removed.
 */
#include "engine/animation/Rig.h"
#include "museum/effects/BaseEffect.h"
#include "museum/effects/EffectManager.h"
#include "support/TestWorld.h"

namespace {

class Effects : public testing::Test {
protected:
    Effects() {
        world.assets.files["layouts/Effect/comet.xml"] = R"(
            <Object>
              <Rig name="Head" rig="human"/>
              <Trail name="Tail" seconds="0.4"/>
              <Particles name="Sparks" sprite="fx_dot" rate="10"/>
            </Object>)";
    }

    static BaseEffect& Comet(float lifeTime) {
        return EffectManager::Instance().Create("comet", "runa", true, lifeTime);
    }

    TestWorld world;
};

TEST_F(Effects, AnEffectWaitsToBePlayedAndEndsWithItsLifeButNotWhilePaused) {
    const Ref<BaseEffect> effect = Comet(1);
    const Ref<SceneObject> holder = effect->Object().Parent();
    const auto& head = holder->Find<Rig>("Head");
    const auto& tail = holder->Find<Trail>("Tail");
    std::vector<bool> endings;
    effect->EffectInfo.ArriveCallback = [&](bool arrived) { endings.push_back(arrived); };
    effect->EffectInfo.StartVector = {1, 2, 0};
    // Twice the lifetime passes without ending the effect, because it has not been played.
    world.Wait(2);
    EXPECT_FALSE(head.IsRunning());

    effect->Play();
    EXPECT_EQ(effect->Object().Position(), Vec3(1, 2, 0));
    EXPECT_TRUE(head.IsRunning());
    EXPECT_EQ(head.CurrentAnimation(), "runa");
    // The trail's length is negative right after the start and returns to the layout's 0.4 within
    // half a second.
    EXPECT_LT(tail.seconds, 0);
    world.Wait(0.5F);
    EXPECT_EQ(tail.seconds, 0.4F);

    effect->Pause(true);
    // With 0.5 already used, the 2 seconds bring the total past the lifetime of 1. The pause only
    // holds the end back, so one step after it is enough.
    world.Wait(2);
    ASSERT_TRUE(effect);
    effect->Pause(false);
    world.Step();
    EXPECT_FALSE(holder);
    EXPECT_THAT(endings, testing::ElementsAre(false));
}

TEST_F(Effects, ExhibitionEffectsReturnToTheUsualLayerAndAMissingOneLeavesNothing) {
    EffectManager& effects = EffectManager::Instance();
    effects.SetExhibition(true);
    Comet(0).EffectEnd(true);
    const SceneObject& tail = Comet(0).Object().Find("Tail");
    EXPECT_EQ(tail.layer, Layers::EFFECT_EXHIBITION);
    // The ended effect goes in this step, so the layer is switched back with just the second one
    // left.
    world.Step();
    effects.SetExhibition(false);
    EXPECT_EQ(tail.layer, Layers::EFFECT);

    EXPECT_FAILS_WITH(effects.Create("nothing", "", false, 0), "nothing");
    ASSERT_EQ(effects.Object().ChildCount(), 1);
    // The failed creation added no child; the survivor is the second comet.
    EXPECT_EQ(effects.Object().Child(0).name, "comet_1");
}

}  // namespace
