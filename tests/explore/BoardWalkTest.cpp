/*
 * Checks the rules of walking: time and power per step, forks, dead ends, doors and walks that
 * arrive while another turn is running. Most walks start through MapManager, and those that stand
 * for an event's reward come through the BoardControl seam. The timed tests stop the clock just
 * before or after a step of 0.8 seconds, so a change of pace shows up here.
 */
#include "explore/BoardTest.h"

namespace {

using namespace testing;

class BoardWalk : public BoardTest {
protected:
    // An arrow's name holds its direction, the steps left and whether it is the way back. "2_3_1"
    // is left, with three steps to go, back where the pawn came from.
    std::vector<std::string> Offers() const {
        std::vector<std::string> names;
        for (const SceneObject* arrow : Arrows()) names.push_back(arrow->name);
        return names;
    }

    void Choose(std::string_view offer) {
        game.Tap(offer);
        AwaitPlayer();
    }

    bool ResultsSayFailed() const { return Panels().GetResUI("UI_ExploreOver")->param.At<bool>(0); }
    static float PawnSize() { return Board().Player().Object().Scale().x; }
};

TEST_F(BoardWalk, EachStepTakesItsTimeAndItsPowerExceptTheOneOntoTheEnd) {
    SetOffOn("S>>>>E");
    // Walks of zero or fewer steps are ignored and must not lock the die.
    MapManager::Instance().StartMove(0);
    MapManager::Instance().StartMove(-2);
    EXPECT_TRUE(DieWorks());

    MapManager::Instance().StartMove(3);
    // After 2.3 seconds two steps are done; the third ends at 2.4.
    game.Wait(3 * kStepSeconds - kMoment);
    EXPECT_EQ(PawnCell(), GridPoint(2, 0));
    EXPECT_FALSE(DieWorks());
    game.Wait(2 * kMoment);
    EXPECT_EQ(PawnCell(), GridPoint(3, 0));
    EXPECT_EQ(Power(), 88);
    EXPECT_TRUE(DieWorks());

    // Five steps are asked for but the end is two cells away. Only the step onto cell 4 costs
    // power, 88 - 4 = 84.
    Walk(5);
    MapManager::Instance().StartMove(1);
    game.Wait(2);
    EXPECT_EQ(PawnCell(), GridPoint(5, 0));
    EXPECT_EQ(Power(), 84);
    EXPECT_FALSE(ResultsSayFailed());
    EXPECT_FALSE(DieWorks());
}

TEST_F(BoardWalk, RunningOutOfPowerDropsTheRestOfTheWalkAndFiresNoPoint) {
    // A power of 8 pays for two steps, so the pawn stops on cell 2 and the point there must stay
    // silent.
    SetOffOn("S>>>>E", "", 8);
    PutPoint(2, 105);
    Walk(3);
    game.Wait(3);
    EXPECT_EQ(PawnCell(), GridPoint(2, 0));
    EXPECT_TRUE(ResultsSayFailed());
    EXPECT_FALSE(game.IsVisible("UI_RandomWaJueEvent"));
    EXPECT_TRUE(DieWorks());
}

TEST_F(BoardWalk, AForkWaitsWithTheStepsLeftAndADeadEndSendsThePawnBackToIt) {
    SetOffOn("..x.../..^.../S>+>>E");
    Walk(5);
    EXPECT_THAT(Offers(), ElementsAre("0_3_0", "2_3_1", "3_3_0"));
    EXPECT_FALSE(DieWorks());

    Choose("0_3_0");
    // Of the three steps, one leads up, one into the dead end and one back out of it.
    EXPECT_EQ(PawnCell(), GridPoint(2, 1));
    Walk(1);
    EXPECT_EQ(PawnCell(), GridPoint(2, 0));
    EXPECT_THAT(Offers(), IsEmpty()) << "a walk that ends on a fork asks at the next turn";

    Walk(5);
    // Going back takes two steps to the start and two to return to the fork, which leaves one of
    // the five.
    Choose("2_5_1");
    EXPECT_THAT(Offers(), ElementsAre("0_1_0", "2_1_1", "3_1_0")) << "the start turns the pawn round again";
    Choose("3_1_0");
    EXPECT_EQ(PawnCell(), GridPoint(3, 0));
}

TEST_F(BoardWalk, ADoorIsWalkedThroughButCarriesOffAPawnThatStopsOnIt) {
    SetOffOn("A>>>>>E/....^../S>A>^..");
    Walk(3);
    EXPECT_EQ(PawnCell(), GridPoint(3, 0));

    // One step back ends on the door at cell 2, which the walk before only passed.
    MapManager::Instance().EventEffectBackMove(1);
    game.Wait(kStepSeconds + 1.5F);
    EXPECT_EQ(PawnSize(), 0);
    game.Wait(1);
    EXPECT_EQ(PawnCell(), GridPoint(0, 2));
    EXPECT_FALSE(DieWorks()) << "the pawn is still spinning out";
    EXPECT_FALSE(game.Find("MoveStepButton").Get<Button>().IsInteractable());
    AwaitPlayer();
    EXPECT_EQ(PawnSize(), 2);

    Walk(2);
    EXPECT_EQ(PawnCell(), GridPoint(2, 2));
    // The pawn must stand exactly on its cell, with nothing left over from the door's animation.
    EXPECT_EQ(Board().Player().Object().LocalPosition(), Vec3(2, 2, 0));
    MapManager::Instance().EventEffectBackToStartPoint();
    EXPECT_EQ(PawnCell(), GridPoint(0, 0));
}

TEST_F(BoardWalk, ABrokenCellEndsTheTurnWhereThePawnStands) {
    SetOffOn("S>A>>A>E");
    // A different ID on the second door leaves the first without a partner.
    Cell(5).Object().Get<GateAwayItem>().cuppleID = 2;
    Walk(2);
    EXPECT_ERROR_LOGGED("cell 2, 0: the door has no partner");
    EXPECT_EQ(PawnCell(), GridPoint(2, 0));
    EXPECT_EQ(PawnSize(), 2);

    Cell(3).data.right = false;
    Walk(2);
    EXPECT_ERROR_LOGGED("cell 3, 0: no way leads on");
    EXPECT_TRUE(DieWorks());
}

TEST_F(BoardWalk, ARewardsWalkWaitsForTheTurnUnderWayAndForItsOutcome) {
    SetOffOn("S>>>>>>E");
    PutPoint(2, 105);
    MapManager::Instance().StartMove(2);
    game.Wait(0.4F);
    // The first walk is still on its first step, so this one has to queue behind it and behind the
    // event on cell 2.
    Seam<BoardControl>::Get().StartMove(3);
    game.Until("UI_RandomWaJueEvent");
    game.Wait(2);
    EXPECT_EQ(PawnCell(), GridPoint(2, 0));
    EXPECT_FALSE(DieWorks());

    Dismiss();
    AwaitPlayer();
    EXPECT_EQ(PawnCell(), GridPoint(5, 0));
    // Five steps in all, two and then three, cost 20.
    EXPECT_EQ(Power(), 80);
}

TEST_F(BoardWalk, AThrowThatLandsWhileTheResultsShowWaitsForTheRefill) {
    SetOffOn("S>>>>>>>>E");
    // The power pays for one step. The reward's walk uses it up and brings the results while the
    // die is still flying.
    Module<MapModule>().CurrentPowerNumber = 4;
    game.Tap("ShaiziButton");
    Seam<BoardControl>::Get().StartMove(1);
    game.Wait(4);
    EXPECT_EQ(PawnCell(), GridPoint(1, 0));
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::Expedition_N), 1);

    game.Tap("addPowerButton");
    game.Tap("SureButton");
    AwaitPlayer();
    // No second throw is made, so the pawn can only move on by the one that was waiting.
    EXPECT_GT(PawnCell().x, 1);
}

}  // namespace
