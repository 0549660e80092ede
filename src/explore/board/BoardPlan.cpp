/*
 * Parses a board's text into a checked plan. Read runs the steps in a fixed order: rows, then
 * cells, then the counts of starts, ends and doors, then the routes, and last the looks. Each step
 * relies on the one before, and the first broken rule ends the reading through Refuse or Fail.
 * Squares of scenery stay in `rows` only, so CellAt gives null for them.
 */
#include "explore/board/BoardPlan.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "explore/board/BoardRoutes.h"

using namespace BoardMark;

namespace {

std::optional<GridType> CellKind(char mark) {
    if (IsOneOf(mark, kArrows)) return GridType::MOVE;
    if (IsOneOf(mark, kDoors)) return GridType::GATEWAY;
    switch (mark) {
        case kStart: return GridType::START_POINT;
        case kEnd: return GridType::END_POINT;
        case kFork: return GridType::CORNER;
        case kDeadEnd: return GridType::DEAD_POINT;
        default: return std::nullopt;
    }
}

bool IsScenery(char mark) {
    return mark == kGround || mark == kWater || IsOneOf(mark, kLandmarks) || !PropName(mark).empty();
}

// Blank lines and lines starting with '#' are skipped. Spaces within a row are dropped, so "S > E"
// and "S>E" read alike. The first row in the text sets the width, which is why the size is taken
// before the rows are reversed to make y grow upwards.
void ReadRows(BoardPlan& plan, std::string_view text) {
    for (std::string_view line : Split(text, '\n')) {
        const auto words = Words(Trim(line));
        if (words.empty() || words[0].starts_with('#')) continue;
        if (words.size() == 2 && words[0] == "theme") {
            plan.theme = words[1];
            continue;
        }
        std::string& row = plan.rows.emplace_back();
        for (std::string_view word : words) row += word;
    }
    if (plan.theme.empty()) Fail("board {}: it names no theme", plan.name);
    if (plan.rows.empty()) Fail("board {}: it has no rows", plan.name);
    plan.size = GridPoint(plan.rows.front().size(), plan.rows.size());
    std::ranges::reverse(plan.rows);
}

void ReadCells(BoardPlan& plan) {
    for (int y = plan.size.y - 1; y >= 0; --y) {
        const int width = static_cast<int>(plan.rows[y].size());
        // Points at the first column that is missing or too many. If the first row has 7 squares,
        // a row of 5 is refused at column 6 and a row of 9 at column 8.
        if (width != plan.size.x) plan.Refuse({std::min(width, plan.size.x), y}, "the row is not as long as the first");
        for (int x = 0; x < width; ++x) {
            const char mark = plan.rows[y][x];
            if (IsScenery(mark)) continue;
            const auto kind = CellKind(mark);
            if (!kind) plan.Refuse({x, y}, fmt::format("'{}' stands for nothing", mark));
            BoardPlan::Cell cell;
            // The ID has to equal the index in `cells`, because the route code uses it to index
            // both the cells and its own flags.
            cell.gridID = static_cast<int>(plan.cells.size());
            cell.gridType = *kind;
            cell.X = x;
            cell.Y = y;
            // Pairs count from 1, so 'B' gives 2, and 0 is left for cells that are not doors.
            if (kind == GridType::GATEWAY) cell.cuppleID = static_cast<int>(kDoors.find(mark)) + 1;
            plan.cells.push_back(cell);
        }
    }
}

/// Checks that a character is used exactly `wanted` times, if at all.
int CountMark(const BoardPlan& plan, char mark, int wanted, std::string_view rule) {
    std::vector<GridPoint> found;
    for (const auto& cell : plan.cells) {
        if (plan.MarkAt(cell.Point()) == mark) found.push_back(cell.Point());
    }
    // The last one found is reported, which for two starts is the one further down the board. None
    // at all passes here, and the caller decides from the returned 0 whether that is allowed.
    if (!found.empty() && std::ssize(found) != wanted) plan.Refuse(found.back(), rule);
    return static_cast<int>(found.size());
}

void CheckCounts(const BoardPlan& plan) {
    if (CountMark(plan, kStart, 1, "a second start") == 0) Fail("board {}: it has no start", plan.name);
    if (CountMark(plan, kEnd, 1, "a second end") == 0) Fail("board {}: it has no end", plan.name);
    for (char door : kDoors) CountMark(plan, door, 2, "a door needs exactly one partner");
}

GridResType LookOf(const BoardPlan::Cell& cell) {
    constexpr int kPlainLooks = 5;
    const auto after = [](GridResType first, int count) { return GridResType(static_cast<int>(first) + count); };
    switch (cell.gridType) {
        case GridType::START_POINT: return GridResType::START;
        case GridType::END_POINT: return GridResType::FINAL;
        case GridType::CORNER: return GridResType::GROUND_6;
        // `preDir` serves as an offset, so a way back to the left (2) gives DEAD_3. It is known
        // only once the routes are laid.
        case GridType::DEAD_POINT: return after(GridResType::DEAD_1, static_cast<int>(cell.preDir));
        case GridType::GATEWAY: return after(GridResType::DOOR_1, cell.cuppleID - 1);
        // One step sideways shifts the result by 2 and one step up by 3, modulo 5, so plain cells
        // side by side never look the same. The cell at (3, 2) gives 12 % 5 = 2, hence GROUND_3.
        default: return after(GridResType::GROUND_1, (cell.X * 2 + cell.Y * 3) % kPlainLooks);
    }
}

}  // namespace

std::string_view BoardMark::PropName(char mark) {
    switch (mark) {
        case 'T': return "tree";
        case 't': return "tree2";
        case 'b': return "bush";
        case 'r': return "rock";
        case 'f': return "flowers";
        case 'g': return "grass";
        case 'p': return "pillar";
        case 'c': return "creature";
        case 'o': return "curio";
        case 'k': return "camp";
        default: return {};
    }
}

BoardPlan BoardPlan::Read(std::string_view name, std::string_view text) {
    BoardPlan plan;
    plan.name = name;
    ReadRows(plan, text);
    ReadCells(plan);
    // Has to precede LayRoutes, which looks up the start and each door's partner without testing
    // whether they were found.
    CheckCounts(plan);
    LayRoutes(plan);
    for (Cell& cell : plan.cells) cell.resType = LookOf(cell);
    return plan;
}

bool BoardPlan::Contains(GridPoint point) const {
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

char BoardPlan::MarkAt(GridPoint point) const {
    return Contains(point) ? rows[point.y][point.x] : kGround;
}

const BoardPlan::Cell* BoardPlan::CellAt(GridPoint point) const {
    const auto found = std::ranges::find(cells, point, &Cell::Point);
    return found == cells.end() ? nullptr : &*found;
}

BoardPlan::Cell* BoardPlan::CellAt(GridPoint point) {
    return const_cast<Cell*>(std::as_const(*this).CellAt(point));
}

void BoardPlan::Refuse(GridPoint point, std::string_view why) const {
    // Rows are reported from the top and from 1, unlike y: on a board of 8 rows y = 7 is row 1 and
    // y = 0 is row 8. Comment and theme lines are not counted.
    Fail("board {}, row {}, column {}: {}", name, size.y - point.y, point.x + 1, why);
}
