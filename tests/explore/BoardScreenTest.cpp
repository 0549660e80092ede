/*
 * Plays the board through its buttons: the die, the three items and the labels that count them.
 * The tests tap by object name, let the game run until it waits for the player again, and then
 * compare the pawn, the power and the fog with what the screen shows.
 */
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "explore/BoardTest.h"
#include "support/Tips.h"

namespace {

using namespace testing;

constexpr int kSearchlight = 1001;
constexpr int kRemoteDice = 1002;
constexpr int kChickenLeg = 1003;

using BoardScreen = BoardTest;

TEST_F(BoardScreen, ThePawnWalksTheNumberThatTheDieShows) {
    // Three throws of at most six move the pawn 18 cells, short of the end behind twenty arrows.
    SetOffOn("S" + std::string(20, '>') + "E");
    Stock(kRemoteDice, 1);
    for (int turn = 0; turn < 3; ++turn) {
        const int from = PawnCell().x;
        game.Tap("MoveStepButton");
        game.Tap("ShaiziButton");
        // Throwing the die has to close the choice of steps that the previous tap opened.
        EXPECT_FALSE(game.IsVisible("DicePointGroup"));
        game.Wait(1);
        game.Tap(Vec2{622, 1208});
        // The die's animation is named after the number thrown, so it can be compared with the
        // distance walked.
        const std::string shown(game.Find("act_dice").Get<Rig>().CurrentAnimation());
        AwaitPlayer();
        EXPECT_EQ(std::to_string(PawnCell().x - from), shown);
        EXPECT_FALSE(game.IsVisible("act_dice"));
    }
}

TEST_F(BoardScreen, ARewardsWalkThatEndsWhileTheDieFliesDoesNotFreeIt) {
    SetOffOn("S>>>>>>>>E");
    game.Tap("ShaiziButton");
    MapManager::Instance().StartMove(1);
    // The one-step walk takes 0.8 seconds and is over by now, while the thrown die still has to
    // land.
    game.Wait(kStepSeconds + kMoment);
    EXPECT_EQ(PawnCell().x, 1);
    EXPECT_FALSE(DieWorks());
}

TEST_F(BoardScreen, EachItemDoesItsWorkIsSpentAndIsRefusedWhenThereIsNone) {
    Stock(kSearchlight, 2);
    Stock(kRemoteDice, 1);
    Stock(kChickenLeg, 2);
    SetOffOn("S>>>>>>>>>>E", "", 250);

    game.Tap("MoveStepButton");
    game.Tap("Button (4)");
    AwaitPlayer();
    EXPECT_EQ(PawnCell().x, 4);
    EXPECT_EQ(game.TextOf("MoveStepText"), "遥控骰子X0");

    game.Tap("PowerAddButton");
    // Four steps at 4 each leave 234 of 250 and the item adds 12.5. The label rounds 246.5 up, but
    // the bar shows the exact share.
    EXPECT_EQ(game.TextOf("PowerTxt"), "247 / 250");
    EXPECT_FLOAT_EQ(game.Find("SliderBar").Get<Image>().Fill(), 246.5F / 250);
    game.Tap("PowerAddButton");
    // Another 12.5 would make 259, so the power stops at its maximum.
    EXPECT_EQ(Power(), 250);
    EXPECT_EQ(game.TextOf("PowerAddText"), "鸡腿X0");

    EXPECT_TRUE(IsClear(0)) << "the fog stays lifted behind the pawn";
    // The first use clears 3 cells around the pawn on cell 4, up to cell 7; the second reaches
    // cell 8.
    for (const int radius : {3, 4}) {
        game.Tap("RadiusButton");
        EXPECT_TRUE(IsClear(4 + radius));
        EXPECT_FALSE(IsClear(4 + radius + 1));
    }

    for (const auto& [button, tip] : {std::pair{"RadiusButton", "探照灯数量不足"},
                                      {"MoveStepButton", "遥控骰子数量不足"},
                                      {"PowerAddButton", "鸡腿数量不足"}}) {
        game.Tap(button);
        game.Step();
        EXPECT_THAT(TipsShown(), Contains(tip));
    }
    // Refused items must change nothing: the fog stays, no choice opens and the count does not
    // fall below zero.
    EXPECT_FALSE(IsClear(9));
    EXPECT_FALSE(game.IsVisible("DicePointGroup"));
    EXPECT_EQ(Held(kChickenLeg), 0);

    Stock(kSearchlight, 1);
    game.Step();
    EXPECT_EQ(game.TextOf("RadiusText"), "探照灯X1") << "an item won on the way is counted";
}

}  // namespace
