/*
 * Tests finding ways over a painted floor and walking along them. The map is asked directly about
 * floor and ways; the walking tests put a finder and a follower on one object, where a request to
 * the finder sets the path that the follower walks as the world steps.
 */
#include "engine/navigation/NavGrid.h"
#include "engine/navigation/PathFollower.h"
#include "support/TestWorld.h"

namespace {

/// A room with a wall that leaves a gap at the top, a pillar with a hatch cut through it, and an island.
constexpr const char* kRoom = R"(
    <NavGrid cellSize="0.1">
      <NavArea points="0 0, 6 0, 6 4, 0 4"/>
      <NavArea blocked="true" points="2.9 0, 3.1 0, 3.1 3, 2.9 3"/>
      <NavArea blocked="true" x="4" y="1" points="0 0, 1 0, 1 1, 0 1"/>
      <NavArea points="4 1.4, 5 1.4, 5 1.6, 4 1.6"/>
      <NavArea points="7 0, 8 0, 8 1, 7 1"/>
    </NavGrid>)";

// No points or a single one give a length of 0.
float LengthOf(const std::vector<Vec2>& way) {
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i) length += Length(way[i] - way[i - 1]);
    return length;
}

class Navigation : public testing::Test {
protected:
    // The z of 2 is not part of the flat map, and walking has to keep it.
    SceneObject& Walker() {
        return world.Build(R"(<PathFollower component="PathFinder" speed="1.5" x="1" y="1" z="2"/>)");
    }

    TestWorld world;
    // It refers to a map inside the world, so it must be declared after it.
    WalkMap& map = world.Build(kRoom).Get<NavGrid>().Map();
};

TEST_F(Navigation, LaterAreasLieOverEarlierOnes) {
    EXPECT_TRUE(map.IsWalkable({1, 1}));
    EXPECT_FALSE(map.IsWalkable({3, 1}));
    EXPECT_FALSE(map.IsWalkable({4.5F, 1.2F}));
    // The hatch is painted after the pillar and so wins over it.
    EXPECT_TRUE(map.IsWalkable({4.5F, 1.5F}));
    EXPECT_FALSE(map.IsWalkable({-1, 1}));
}

TEST_F(Navigation, WaysAreStraightWhereTheyCanBeAndShortWhereTheyBend) {
    // The line follows no direction of the grid, yet it must come out as its two exact ends with
    // no bends.
    EXPECT_THAT(map.FindWay({0.33F, 0.21F}, {2.52F, 3.17F}),
                testing::ElementsAre(Vec2{0.33F, 0.21F}, Vec2{2.52F, 3.17F}));

    const std::vector<Vec2> round = map.FindWay({1, 1}, {3.5F, 1});
    // The shortest way, like a string pulled tight over the top corners of the wall, about 5.0
    // long. The slack below allows for cells of 0.1.
    const float taut = LengthOf({{1, 1}, {2.9F, 3}, {3.1F, 3}, {3.5F, 1}});
    EXPECT_THAT(LengthOf(round), testing::AllOf(testing::Ge(taut), testing::Le(taut + 0.25F)));
    EXPECT_LE(round.size(), 5U);
}

TEST_F(Navigation, EndsOffTheFloorAreJoinedToItAndAnIslandHasNoWay) {
    const std::vector<Vec2> way = map.FindWay({-3, 2.05F}, {1.05F, 9});
    ASSERT_EQ(way.size(), 3U);
    // Both ends are joined at the centre of the nearest floor cell, half a cell in from the edge.
    EXPECT_LT(Length(way[1] - Vec2{0.05F, 2.05F}), 0.01F);
    EXPECT_LT(Length(way[2] - Vec2{1.05F, 3.95F}), 0.01F);

    EXPECT_THAT(map.FindWay({1, 1}, {7.5F, 0.5F}), testing::IsEmpty());
    // This floor spans the gap between x = 6 and x = 7, and the same request now succeeds.
    map.Paint({{5, 0}, {8, 0}, {8, 1}, {5, 1}}, true);
    EXPECT_THAT(map.FindWay({1, 1}, {7.5F, 0.5F}), testing::Not(testing::IsEmpty()));
}

TEST_F(Navigation, NobodySlipsBetweenTwoCornersThatTouch) {
    // The two floors painted here meet only in the point (1, 1), so a diagonal step would have to
    // squeeze through a corner.
    WalkMap chequer({{0, 0}, {2, 2}}, 0.5F);
    chequer.Paint({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
    chequer.Paint({{1, 1}, {2, 1}, {2, 2}, {1, 2}}, true);
    EXPECT_THAT(chequer.FindWay({0.25F, 0.25F}, {1.75F, 1.75F}), testing::IsEmpty());
}

TEST_F(Navigation, AFollowerKeepsItsPaceAndClearOfWallsWhileItAsksAgain) {
    SceneObject& walker = Walker();
    const Vec2 goal{5.5F, 1.5F};
    const float length = LengthOf(map.FindWay(walker.Position(), goal));
    // Half a cell smaller than the wall at its sides and top, as the grid knows the edge no better
    // than that.
    const Rect wall{{2.95F, 0}, {3.05F, 2.95F}};
    int frames = 0;
    for (; !walker.Get<PathFollower>().ReachedEndOfPath() && frames < 300; ++frames) {
        // Asking again every five frames replaces the path in mid-walk, which must cost no time:
        // the walk still has to take its length divided by the speed.
        if (frames % 5 == 0) walker.Get<PathFinder>().FindPathTo(goal);
        world.Step();
        ASSERT_FALSE(wall.Contains(walker.Position()));
    }
    EXPECT_EQ(walker.Position(), Vec3(goal, 2));
    EXPECT_NEAR(frames * TestWorld::kFrame, length / 1.5F, 0.15F);
}

TEST_F(Navigation, TheEndOfAPathIsReachedOnlyByWalkingIt) {
    SceneObject& walker = Walker();
    auto& finder = walker.Get<PathFinder>();
    auto& follower = walker.Get<PathFollower>();
    EXPECT_FALSE(follower.ReachedEndOfPath()) << "with no path yet";
    finder.FindPathTo({1, 1});
    EXPECT_TRUE(follower.ReachedEndOfPath()) << "standing on its end already";

    finder.FindPathTo({2, 1});
    follower.canMove = false;
    world.Wait(1);
    EXPECT_FALSE(follower.ReachedEndOfPath());

    // A request that fails leaves the walk under way.
    follower.canMove = true;
    // There is no way to the island, so the result is null and the earlier path to (2, 1) stays.
    // One unit at a speed of 1.5 takes 0.67 s, less than the wait below.
    EXPECT_EQ(finder.FindPathTo({7.5F, 0.5F}), nullptr);
    world.Wait(1);
    EXPECT_TRUE(follower.ReachedEndOfPath());
    EXPECT_EQ(Vec2{walker.Position()}, Vec2(2, 1));
}

TEST_F(Navigation, BadFloorPlansAreRefused) {
    EXPECT_FAILS_WITH(world.Build(R"(<NavArea points="0 0, 1 1"/>)"), "three points");
    // This would need 10,000 cells each way.
    EXPECT_FAILS_WITH(WalkMap({{0, 0}, {100, 100}}, 0.01F), "too small");
}

}  // namespace
