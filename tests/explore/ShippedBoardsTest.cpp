/*
 * Walks the maps to their end cell with seeded chance, so that a failing walk can be repeated, and
 * checks that the seeds together meet exactly the layouts that the map's table row lists. A second
 * test compares what is alive during twenty short trips with what one leaves. Each walk or trip
 * goes back to the main scene.
 */
#include <set>

#include "explore/BoardTest.h"
#include "explore/board/BoardLayout.h"

namespace {

using namespace testing;

class ShippedBoards : public BoardTest {
protected:
    /// Throws, picks ways by chance and tops the power up until the pawn stands on the end cell.
    void Wander(Random& choices) {
        constexpr int kPatience = 3000;
        for (int move = 0; Board().Player().gridData->gridType != GridType::END_POINT; ++move) {
            ASSERT_LT(move, kPatience) << "the end is never reached";
            Module<MapModule>().ReducePowerByPercent(100);
            // An open panel comes first, then a choice of ways, and the button is tapped only when
            // neither is waiting.
            if (Panels().IsAllUIOpen()) {
                Dismiss();
            } else if (const auto arrows = Arrows(); !arrows.empty()) {
                game.Tap(*choices.Pick(arrows));
            } else {
                game.Tap("ShaiziButton");
            }
            AwaitPlayer();
        }
    }

    void GoHome() {
        CSceneManager::Instance().ChangeScene("MainScene", {"LoadingIn"});
        game.Gone("UI_Loading");
    }
};

class EveryMap : public ShippedBoards, public WithParamInterface<int> {};

TEST_P(EveryMap, IsWalkedToTheEndWhateverIsThrownAndChosen) {
    constexpr int kSeeds = 16;
    constexpr float kHaste = 8;
    std::set<std::string> walked;
    for (int seed = 0; seed < kSeeds; ++seed) {
        game.GetWorld().GetRandom() = Random(seed);
        SetOff(GetParam());
        const std::string board = Board().Object().FirstBelow<MapSize>()->Object().name;
        SCOPED_TRACE(board + " with seed " + std::to_string(seed));
        walked.insert(board);

        // Seeds 16 to 31 keep the picks apart from the game's own chance, which uses 0 to 15.
        Random choices(seed + kSeeds);
        game.GetWorld().SetTimeScale(kHaste);
        // A fatal failure inside Wander only returns from Wander; this macro ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(Wander(choices));
        game.GetWorld().SetTimeScale(1);
        EXPECT_TRUE(game.IsVisible("UI_ExploreOver"));
        GoHome();
    }
    // The set drops repeats, so this fails if the 16 seeds miss a layout.
    EXPECT_THAT(walked, UnorderedElementsAreArray(Table<MapControlConfigDatabase>().Require(GetParam()).Layouts));
}

// Range leaves out its upper end, so these are maps 1 to 4.
INSTANTIATE_TEST_SUITE_P(ShippedBoards, EveryMap, Range(1, 5));

// Counted on a fixed board, since the museum's visitors come and go by chance.
TEST_F(ShippedBoards, TwentyTripsLeaveNoMoreBehindThanOne) {
    const auto trip = [this] {
        SetOffOn("S>A>>A>>>>E", "105;3");
        const Alive alive = CountAlive();
        game.Tap("ShaiziButton");
        game.Wait(2);
        GoHome();
        return alive;
    };
    ExpectTwentyLeaveNoMoreThanOne(trip);
}

}  // namespace
