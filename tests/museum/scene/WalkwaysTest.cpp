/*
 * Checks the floor plan of the museum scene against positions read from the scene's own objects.
 * The tests find places by name under the "Map" object, then ask the active navigation grid
 * whether a point is walkable and which way leads to it. Queue places and visiting spots must lie
 * on ground that can be reached, while stands must block the floor.
 */
#include <fmt/core.h>

#include "engine/navigation/NavGrid.h"
#include "museum/visitors/QueueUpCom.h"
#include "support/GameTest.h"

namespace {

/// The museum's floor plan against the places that its layout sends visitors to.
class WalkwaysTest : public GameTest {
protected:
    SceneObject& Named(const std::string& name) { return game.Find("Map").Find(name); }
    Vec2 PlaceOf(const std::string& name) { return Named(name).Position(); }
    static WalkMap& Floor() { return NavGrid::Active()->Map(); }

    /// Whether the way from one place to another leads past a third.
    static bool Passes(Vec2 from, Vec2 to, Vec2 landmark) {
        constexpr float kNear = 0.3F;
        const std::vector<Vec2> way = Floor().FindWay(from, to);
        // Looks at legs between points, so a way that is empty or has a single point gives false.
        for (std::size_t i = 1; i < way.size(); ++i) {
            // Steps along the leg, so a landmark beside the middle of a long leg counts as well as
            // one near a corner.
            for (float share = 0; share <= 1; share += 0.02F) {
                if (Length(way[i - 1] + (way[i] - way[i - 1]) * share - landmark) < kNear) return true;
            }
        }
        return false;
    }
};

TEST_F(WalkwaysTest, TheLongestQueueStandsOnGroundThatVisitorsCanReach) {
    constexpr int kLongestQueue = 15;
    const auto& queue = Named("queue_point").Get<QueueUpCom>();
    for (int place = 0; place < kLongestQueue; ++place) {
        SCOPED_TRACE(place);
        const Vec2 point = queue.GetQueuePosition(place);
        EXPECT_TRUE(Floor().IsWalkable(point));
        EXPECT_FALSE(Floor().FindWay(PlaceOf("startPoint"), point).empty());
    }
}

TEST_F(WalkwaysTest, EverySpotIsReachedByTheEntranceAndTheStairsAndLeftByTheExit) {
    for (int hall = 1; hall <= 3; ++hall) {
        for (int number = 1; number <= 9; ++number) {
            const std::string name = fmt::format("spot_100{}_{}", hall, number);
            SCOPED_TRACE(name);
            const Vec2 spot = PlaceOf(name);
            EXPECT_TRUE(Floor().IsWalkable(spot));
            EXPECT_TRUE(Passes(PlaceOf("queue_point"), spot, PlaceOf("EntranceDoor")));
            EXPECT_TRUE(Passes(PlaceOf("queue_point"), spot, PlaceOf("Archway")));
            // The stairs add up by hall: spot_1003_4 must pass both banisters, spot_1002_4 the
            // lower one, and spot_1001_4 is asked for neither.
            EXPECT_TRUE(hall < 2 || Passes(PlaceOf("queue_point"), spot, PlaceOf("LowerBanister")));
            EXPECT_TRUE(hall < 3 || Passes(PlaceOf("queue_point"), spot, PlaceOf("UpperBanister")));
            EXPECT_TRUE(Passes(spot, PlaceOf("endPoint"), PlaceOf("ExitDoor")));
        }
    }
}

TEST_F(WalkwaysTest, NobodyCanWalkThroughAStand) {
    for (int stand = 1; stand <= 6; ++stand) {
        // Tries the middle of the stand and 0.3 to either side, so a stand that blocks just its
        // centre fails.
        for (const float across : {-0.3F, 0.0F, 0.3F}) {
            EXPECT_FALSE(Floor().IsWalkable(PlaceOf(fmt::format("Pos_100{}", stand)) + Vec2{across, 0})) << stand;
        }
    }
}

}  // namespace
