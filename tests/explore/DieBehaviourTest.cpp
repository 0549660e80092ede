/*
 * Checks that the die reads its upper face from its rotation and reports it once per roll, after
 * coming to rest.
 */
#include "explore/pawn/DieBehaviour.h"
#include "support/TestWorld.h"

namespace {

TEST(DieBehaviour, ReportsTheUpperFaceOnceWhenItHasComeToRest) {
    TestWorld world;
    SceneObject& object = SceneObject::Create("Die");
    auto& die = object.Add<DieBehaviour>();
    // The last pose is tilted by 170 degrees, so the face nearest to up counts without being
    // exactly level.
    const std::pair<Vec3, int> kPoses[] = {{{0, 0, 0}, 1},   {{0, 0, 90}, 2},  {{90, 0, 0}, 3},
                                           {{-90, 0, 0}, 4}, {{0, 0, -90}, 5}, {{0, 0, 170}, 6}};
    for (const auto& [angles, face] : kPoses) {
        object.SetAngles(angles);
        EXPECT_EQ(die.WhichIsUp(), face);
    }

    std::vector<int> reports;
    die.RollComplete.Add([&](int face) { reports.push_back(face); });
    for (std::size_t roll = 1; roll <= 20; ++roll) {
        die.RollDice();
        world.Wait(5);
        // Comparing the count after every roll catches a missing report as well as a double one.
        ASSERT_EQ(reports.size(), roll);
        EXPECT_EQ(reports.back(), die.WhichIsUp());
    }
}

}  // namespace
