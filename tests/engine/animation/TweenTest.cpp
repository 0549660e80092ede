/*
 * Tests tweens and the motions that layouts declare, by running a world for exact times and
 * checking places, completions and what is left running.
 */
#include "engine/animation/Motion.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "support/TestWorld.h"

TEST(Tween, ADelayedTweenTakesOverFromWhereTheEarlierOneHasGot) {
    TestWorld world;
    SceneObject& coin = SceneObject::Create("coin");
    int completions = 0;
    Tween::MoveLocalX(coin, 30, 1).SetEase(Ease::Linear);
    Tween::MoveLocalX(coin, 115, 1).SetEase(Ease::Linear).SetDelay(0.5F).OnComplete([&] { ++completions; });
    world.Wait(1);
    // The second tween starts at 0.5 s from 15, where the first has got, and covers half of the
    // 100 to go: 15 + 50 = 65.
    EXPECT_NEAR(coin.LocalPosition().x, 65, 0.01);
    // The end is due at 1.5 s, which is 15 frames from here, so one frame less must not complete
    // it.
    world.Step(14);
    EXPECT_EQ(completions, 0);
    world.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(coin.LocalPosition().x, 115);
}

TEST(Tween, ASequenceCompletesAfterItsPartsAndAJumpPeaksHalfWay) {
    TestWorld world;
    SceneObject& frog = SceneObject::Create("frog");
    std::string order;
    const Tween outer = Tween::Sequence(frog).Append(Tween::Scale(frog, 2.0F, 1));
    const Tween jump = Tween::JumpLocal(frog, {4, 0, 0}, 10, 1).OnComplete([&] { order += "jump "; });
    const Tween inner = Tween::Sequence(frog).Append(jump).OnComplete([&] { order += "inner "; });
    outer.Append(inner).OnComplete([&] { order += "outer"; });
    world.Wait(1.5F);
    // The scaling takes the first second, so the jump is half way: x is 2 of 4, and y is at its
    // peak of 10.
    EXPECT_LT(Length(frog.LocalPosition() - Vec3{2, 10, 0}), 0.01F);
    world.Wait(0.5F);
    // All three end in the same instant, and the innermost reports first.
    EXPECT_EQ(order, "jump inner outer");
}

TEST(Tween, EndsWithoutCompletingWhenKilledOrWhenItsTargetGoes) {
    TestWorld world;
    SceneObject& killed = SceneObject::Create("killed");
    SceneObject& destroyed = SceneObject::Create("destroyed");
    for (SceneObject* object : {&killed, &destroyed}) Tween::Scale(*object, 2.0F, 1).OnComplete([] { FAIL(); });
    Tween::KillAll(killed);
    destroyed.Destroy();
    world.Wait(2);
    // Killed before the first frame, the tween has neither moved its target nor jumped to its end
    // value.
    EXPECT_EQ(killed.Scale(), Vec3{1});
    EXPECT_EQ(Tweens::Instance().Count(), 0);
}

TEST(Motion, AYoyoComesBackToWhereTheLayoutPutItsObject) {
    TestWorld world;
    SceneObject& icon =
        world.Build(R"(<Motion y="5" moveBy="0 10" seconds="0.5" loops="2" yoyo="true" start="manual"/>)");
    world.Wait(0.2F);
    // A manual start leaves the object alone until Restart is called.
    EXPECT_EQ(icon.Offset().y, 5);
    icon.Get<Motion>().Restart();
    world.Wait(0.5F);
    // The first loop goes out to 5 + 10, and the second brings it back to 5 within the next 0.5 s.
    EXPECT_NEAR(icon.Offset().y, 15, 0.01);
    world.Wait(1);
    EXPECT_NEAR(icon.Offset().y, 5, 0.01);
}
