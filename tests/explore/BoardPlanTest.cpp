/*
 * Checks how BoardPlan turns rows of characters into cells with exits, ways back and paired doors,
 * and which boards it refuses. Cells are addressed by column and row from the bottom, whereas the
 * messages count both from one and rows from the top.
 */
#include <algorithm>

#include "explore/board/BoardPlan.h"
#include "support/Testing.h"

namespace {

BoardPlan Plan(std::string rows) {
    // Slashes stand for line breaks, so a board fits on one line.
    std::ranges::replace(rows, '/', '\n');
    return BoardPlan::Read("Trial", "theme bamboo\n" + rows);
}

TEST(BoardPlan, DerivesExitsWaysBackAndDoors) {
    const BoardPlan plan = Plan("A>>>E/...^./x.>^./^.^../+>A../^..../S....");
    // The fork is entered from the start below it, so down is the way back while up and right lead
    // on.
    const auto& fork = *plan.CellAt({0, 2});
    EXPECT_EQ(fork.upMoveType, MoveType::FORWARD);
    EXPECT_EQ(fork.rightMoveType, MoveType::FORWARD);
    EXPECT_EQ(fork.downMoveType, MoveType::BACKUP);
    EXPECT_FALSE(fork.left);

    EXPECT_EQ(plan.CellAt({0, 4})->preDir, DirType::DOWN);
    EXPECT_EQ(plan.CellAt({0, 4})->FirstExit(), DirType::NONE);
    EXPECT_EQ(plan.CellAt({2, 2})->functionType, GridType::MOVE);
    EXPECT_EQ(plan.CellAt({2, 2})->FirstExit(), DirType::UP);
    EXPECT_EQ(plan.CellAt({0, 6})->functionType, GridType::START_POINT_TOMOVE);
    // Both doors carry the same ID, which is how one finds its partner.
    EXPECT_EQ(plan.CellAt({0, 6})->cuppleID, plan.CellAt({2, 2})->cuppleID);
    // This cell can be entered from the left, out of the second door's path, or from below. The
    // way back must be the one below.
    EXPECT_EQ(plan.CellAt({3, 6})->preDir, DirType::DOWN) << "the way back must not lead into the hidden path";
}

TEST(BoardPlan, RefusesABrokenBoardWithItsNameAndTheCell) {
    // Each case pairs a board with the part of the message that matters, so the board's name may
    // be left out.
    const struct {
        const char* rows;
        const char* message;
    } kCases[] = {
        {"S>?E", "board Trial, row 1, column 3: '?' stands for nothing"},
        {"S>E/..", "row 2, column 3: the row is not as long"},
        {">>E", "board Trial: it has no start"},
        {"S>x", "board Trial: it has no end"},
        {"S>E<S", "column 5: a second start"},
        {"S>A>E", "column 3: a door needs exactly one partner"},
        {"S>^E", "column 3: the arrow points at no cell"},
        {"xS>E", "column 2: the start needs exactly one way on"},
        {"S>+>E", "column 3: a fork needs two ways on"},
        {"SA>A>E", "column 1: starts, forks and doors need an arrow between them"},
        {"S>E/.../>x.", "row 3, column 1: no way leads here"},
        {"S>A>E.A", "column 7: no way leads on from the door"},
        {"S>+>E/..v../..>v./..^<.", "row 2, column 3: the end cannot be reached from here"},
    };
    for (const auto& broken : kCases) EXPECT_FAILS_WITH(Plan(broken.rows), broken.message) << broken.rows;
}

}  // namespace
