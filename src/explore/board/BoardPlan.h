#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "explore/board/GridData.h"

/// A board as its file draws it (see docs/boards.md): the character grid, and the cells with the exits, ways back and
/// door pairs that follow from it.
struct BoardPlan {
    struct Cell : GridData {
        /// For a door: its pair, and the kind of cell it acts as for a pawn that walks through.
        int cuppleID = 0;
        GridType functionType = GridType::MOVE;
    };

    /// Fails with the board's name and the place of the fault when the text breaks a rule.
    static BoardPlan Read(std::string_view name, std::string_view text);

    std::string name;
    std::string theme;
    GridPoint size{0};
    /// One character a square, the bottom row first.
    std::vector<std::string> rows;
    /// From the top row down, which is also back to front; `gridID` is the position in this list.
    std::vector<Cell> cells;

    bool Contains(GridPoint point) const;
    /// Bare ground outside the grid.
    char MarkAt(GridPoint point) const;
    const Cell* CellAt(GridPoint point) const;
    Cell* CellAt(GridPoint point);

    [[noreturn]] void Refuse(GridPoint point, std::string_view why) const;
};

/// The characters of a board file.
namespace BoardMark {

inline constexpr char kStart = 'S';
inline constexpr char kEnd = 'E';
inline constexpr char kFork = '+';
inline constexpr char kDeadEnd = 'x';
inline constexpr char kGround = '.';
inline constexpr char kWater = '~';
/// In the order of `DirType`.
inline constexpr std::string_view kArrows = "^v<>";
inline constexpr std::string_view kDoors = "ABC";
inline constexpr std::string_view kLandmarks = "123";

inline bool IsOneOf(char mark, std::string_view marks) {
    return marks.find(mark) != std::string_view::npos;
}

/// The ending of the sprite name of the prop that a character stands for; empty for any other character.
std::string_view PropName(char mark);

}  // namespace BoardMark
