/*
 * Checks the points of a board: how many are placed and where, what they show when the pawn lands
 * on them, and how the sign before an event holds back the controls. The fixture puts a chosen
 * point on the first cell, walks one step onto it, closes the panel and then reads the outcome
 * that the event manager still holds.
 */
#include <set>

#include "config/ItemTables.h"
#include "explore/BoardTest.h"
#include "museum/events/EventManager.h"

namespace {

using namespace testing;

class BoardPoints : public BoardTest {
protected:
    // Counts the points by key and checks on the way that each lies on a plain or dead-end cell
    // that has an object named after the point's icon.
    static std::map<int, int> PlacedPoints() {
        std::map<int, int> counts;
        for (const GridItem* cell : Board().Object().AllBelow<GridItem>()) {
            if (!cell->mapPointData) continue;
            ++counts[cell->mapPointData->PointKey];
            EXPECT_THAT(cell->data.gridType, AnyOf(GridType::MOVE, GridType::DEAD_POINT));
            EXPECT_NE(cell->Object().TryFind(cell->mapPointData->EventIcon), nullptr);
        }
        return counts;
    }

    /// Steps onto the point from the start, and closes what it shows.
    void Meet(const MapPointConfigData& point) {
        // Going back to the start and refilling the power makes every visit alike, so a test can
        // repeat it without reaching the end or running dry.
        MapManager::Instance().EventEffectBackToStartPoint();
        Module<MapModule>().ResetPower(100);
        Cell(1).SetGridTriggerBox(&point);
        Walk(1);
        EXPECT_TRUE(Panels().IsAllUIOpen()) << "the die came back before the outcome";
        Dismiss();
    }

    int OutcomeOf(const MapPointConfigData& point) {
        Meet(point);
        return EventManager::Instance().Effectdata->Key;
    }
};

TEST_F(BoardPoints, AsManyAsAskedForLieOnCellsOfTheirOwnAndWhatDoesNotFitIsLogged) {
    // The seven are the five arrows and the two dead ends; start, fork, doors and end take no
    // points.
    const std::string sevenFreeCells = "..x....../S>+>A>A>E/..v....../..x......";
    SetOffOn(sevenFreeCells, "101;5;103;3;101;2");
    // Key 101 is listed twice and the later count of 2 replaces the 5; they are not added up.
    EXPECT_THAT(PlacedPoints(), ElementsAre(Pair(101, 2), Pair(103, 3)));

    CSceneManager::Instance().ChangeScene("MainScene");
    game.Gone("UI_Loading");
    SetOffOn(sevenFreeCells, "101;0;105;9");
    // Nine are asked for and seven fit, so the log must mention the other two.
    EXPECT_THAT(PlacedPoints(), ElementsAre(Pair(105, 7)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("point 101 has the count 0"), HasSubstr("2 more of point 105")));
}

TEST_F(BoardPoints, AContestIsWonWhenTheRightSumReachesTheThreshold) {
    SetOffOn("S>>E");
    constexpr int kWin = 6103;
    constexpr int kLoss = 6105;
    // Kind 1 compares the fight value and kind 2 the watch value, so 99 in the other one does not
    // help. Reaching the threshold exactly is a win. With two thresholds, 60 beats 10 but not 100,
    // so both outcomes must turn up.
    const struct {
        int kind, fight, watch;
        std::vector<int> thresholds;
        std::set<int> outcomes;
    } kCases[] = {{1, 50, 0, {50}, {kWin}},
                  {1, 49, 99, {50}, {kLoss}},
                  {2, 0, 50, {50}, {kWin}},
                  {2, 99, 49, {50}, {kLoss}},
                  {1, 60, 0, {10, 100}, {kWin, kLoss}}};
    for (const auto& contest : kCases) {
        Module<FigureModule>().SetFight(contest.fight);
        Module<FigureModule>().SetWatch(contest.watch);
        const MapPointConfigData point{
            .EventType = contest.kind, .JudgeValue = contest.thresholds, .WinText = {kWin}, .LoseText = {kLoss}};
        std::set<int> seen;
        // Twelve visits give a random choice between two thresholds ample chance to show both.
        for (int visit = 0; visit < 12; ++visit) seen.insert(OutcomeOf(point));
        EXPECT_EQ(seen, contest.outcomes) << contest.kind << " " << contest.fight << " " << contest.watch;
    }
}

TEST_F(BoardPoints, PickupsTreasuresAndEventsShowTheirOwnRowsAndOnlyWhenLandedOn) {
    SetOffOn("S>>E");
    EXPECT_EQ(OutcomeOf({.EventIcon = "PointPower", .EventType = 0, .DesText = {6101, 6103}}), 6101);
    EXPECT_EQ(OutcomeOf({.EventIcon = "PointDiamonds", .EventType = 0, .DesText = {6102}}), 6102);
    EXPECT_EQ(OutcomeOf({.EventType = 3, .DesText = {6111}}), 6111);
    // Kind 4 opens an event with answers, so the key is read from Eventdata and not from
    // Effectdata.
    Meet({.EventType = 4, .DesText = {502}});
    EXPECT_EQ(EventManager::Instance().Eventdata->Key, 502);

    // A pickup with this icon shows nothing, and the pawn passes over the point on cell 1 without
    // stopping. No panel may open, and the die must work again.
    const MapPointConfigData oddPickup{.EventIcon = "PointTrap", .EventType = 0, .DesText = {6101}};
    PutPoint(1, 105);
    Cell(2).SetGridTriggerBox(&oddPickup);
    MapManager::Instance().EventEffectBackToStartPoint();
    Walk(2);
    game.Wait(2);
    EXPECT_FALSE(Panels().IsAllUIOpen());
    EXPECT_TRUE(DieWorks());
}

TEST_F(BoardPoints, NeitherDieWorksWhileAPointsSignIsUp) {
    SetOffOn("S>>E");
    PutPoint(1, 103);
    // Walk() would run on past the sign, so the move is started directly and followed frame by
    // frame.
    MapManager::Instance().StartMove(1);
    game.Until("SignAni");
    for (int frame = 0; game.IsVisible("SignAni") && !Panels().IsAllUIOpen(); ++frame) {
        ASSERT_LT(frame, 5 * Playtest::kFramesPerSecond) << "the sign never ends";
        ASSERT_FALSE(DieWorks());
        ASSERT_FALSE(game.Find("MoveStepButton").Get<Button>().IsInteractable());
        game.Step();
    }
    game.Until("UI_RandomWaJueEvent", kMoment);
}

TEST_F(BoardPoints, TwoSignsInQuickSuccessionBothCallBack) {
    SetOffOn("S>>E");
    std::string calls;
    Board().PlayPlayerSignAni([&] { calls += "first "; });
    game.Wait(0.2F);
    // The second sign starts 0.2 seconds after the first; its start must not swallow the first
    // callback.
    Board().PlayPlayerSignAni([&] { calls += "second"; });
    game.Wait(2);
    EXPECT_EQ(calls, "first second");
    EXPECT_FALSE(game.IsVisible("SignAni"));
}

}  // namespace
