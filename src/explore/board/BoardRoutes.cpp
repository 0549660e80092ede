/*
 * Works out how a pawn can move over a board. Forward exits are opened first, then a breadth-first
 * search from the start sets each cell's `preDir`, and from both follows what each door acts as.
 * Only then can the board be tested for cells from which the end is out of reach. Exits that lead
 * back are added last, because the earlier steps take every open exit for a way forward.
 */
#include "explore/board/BoardRoutes.h"

#include <algorithm>
#include <deque>

#include "explore/board/BoardPlan.h"

namespace {

using Cell = BoardPlan::Cell;

DirType ArrowOf(const BoardPlan& plan, const Cell& cell) {
    const auto index = BoardMark::kArrows.find(plan.MarkAt(cell.Point()));
    // `kArrows` and `kDirections` share one order, so 'v' at index 1 gives DOWN.
    return index == std::string_view::npos ? DirType::NONE : kDirections[index];
}

/// The start, forks and doors show no arrow: they lead to every neighbour that does not lead to them.
bool IsJunction(const Cell& cell) {
    return cell.gridType == GridType::START_POINT || cell.gridType == GridType::CORNER ||
           cell.gridType == GridType::GATEWAY;
}

auto ExitCount(const Cell& cell) {
    return std::ranges::count_if(kDirections, [&](DirType direction) { return cell.HasExit(direction); });
}

const Cell& Partner(const BoardPlan& plan, const Cell& door) {
    // Needs a door whose pair has been checked, since the result is used without a test for the
    // end. `door` must be the element in `plan.cells` itself: a copy has another address and could
    // be given its own original as partner.
    return *std::ranges::find_if(plan.cells,
                                 [&](const Cell& other) { return other.cuppleID == door.cuppleID && &other != &door; });
}

void OpenJunction(const BoardPlan& plan, Cell& cell) {
    for (DirType direction : kDirections) {
        const Cell* next = plan.CellAt(GetMoveXY(cell.Point(), direction));
        // A neighbour whose arrow points here is an entrance. To the right of a fork '<' is
        // skipped, while '>' becomes an exit.
        if (!next || ArrowOf(plan, *next) == Opposite(direction)) continue;
        if (IsJunction(*next)) plan.Refuse(cell.Point(), "starts, forks and doors need an arrow between them");
        cell.OpenExit(direction, MoveType::FORWARD);
    }
    if (cell.gridType == GridType::START_POINT && ExitCount(cell) != 1) {
        plan.Refuse(cell.Point(), "the start needs exactly one way on");
    }
    if (cell.gridType == GridType::CORNER && ExitCount(cell) < 2) plan.Refuse(cell.Point(), "a fork needs two ways on");
}

void OpenOnwardExits(BoardPlan& plan) {
    for (Cell& cell : plan.cells) {
        if (IsJunction(cell)) OpenJunction(plan, cell);
        const DirType arrow = ArrowOf(plan, cell);
        if (arrow == DirType::NONE) continue;
        // Every exit therefore leads to an existing cell, and later steps follow exits without
        // testing for null.
        if (!plan.CellAt(GetMoveXY(cell.Point(), arrow))) plan.Refuse(cell.Point(), "the arrow points at no cell");
        cell.OpenExit(arrow, MoveType::FORWARD);
    }
}

/// Where ways meet, the way back is the shortest one to the start. Paths that only a door leads to come last, so that
/// walking back never strays into them.
void TraceWaysBack(BoardPlan& plan) {
    std::vector<bool> reached(plan.cells.size());
    std::deque<int> open{std::ranges::find(plan.cells, GridType::START_POINT, &Cell::gridType)->gridID};
    std::deque<int> behindDoors;
    reached[open.front()] = true;
    while (!open.empty()) {
        const Cell& cell = plan.cells[open.front()];
        open.pop_front();
        // The partner has to wait in its own queue until all cells that can be reached on foot are
        // done.
        if (cell.gridType == GridType::GATEWAY) behindDoors.push_back(Partner(plan, cell).gridID);
        for (DirType direction : kDirections) {
            Cell* next = cell.HasExit(direction) ? plan.CellAt(GetMoveXY(cell.Point(), direction)) : nullptr;
            if (!next || reached[next->gridID]) continue;
            // Marked when queued, not when taken out, so the first and shortest way to a cell is
            // the one that sets its `preDir`.
            reached[next->gridID] = true;
            next->preDir = Opposite(direction);
            open.push_back(next->gridID);
        }
        // Starts from one waiting partner at a time, passing over those already reached on foot. A
        // door started from here keeps `preDir` at `NONE`, which is how DoorFunction tells that it
        // can only be entered through its pair.
        for (; open.empty() && !behindDoors.empty(); behindDoors.pop_front()) {
            if (!reached[behindDoors.front()]) open.push_back(behindDoors.front());
            reached[behindDoors.front()] = true;
        }
    }
    for (const Cell& cell : plan.cells) {
        if (!reached[cell.gridID]) plan.Refuse(cell.Point(), "no way leads here");
    }
}

GridType DoorFunction(const BoardPlan& plan, const Cell& door) {
    const bool hasWayBack = door.preDir != DirType::NONE;
    // Counts forward exits only. With a way back, none makes the door a dead end and one a plain
    // cell; two or more make it a fork either way.
    switch (ExitCount(door)) {
        case 0:
            if (!hasWayBack) plan.Refuse(door.Point(), "no way leads on from the door");
            return GridType::DEAD_POINT;
        case 1: return hasWayBack ? GridType::MOVE : GridType::START_POINT_TOMOVE;
        default: return GridType::CORNER;
    }
}

GridType ActsAs(const Cell& cell) {
    return cell.gridType == GridType::GATEWAY ? cell.functionType : cell.gridType;
}

/// The cell at which a pawn that turned round at `deadEnd` can go forwards again.
const Cell& TurningPoint(const BoardPlan& plan, const Cell& deadEnd) {
    const Cell* cell = &deadEnd;
    // Follows `preDir` past plain cells to a start, a fork or a door that acts as one. The doors'
    // functions must be set by now: they default to MOVE, and a door without a way back would then
    // hold the loop on itself for good.
    do {
        cell = plan.CellAt(GetMoveXY(cell->Point(), cell->preDir));
    } while (ActsAs(*cell) == GridType::MOVE);
    return *cell;
}

void CheckEndIsReachable(const BoardPlan& plan) {
    std::vector<bool> leadsToEnd(plan.cells.size());
    const auto leads = [&](const Cell& cell) -> bool {
        if (cell.gridType == GridType::END_POINT) return true;
        if (cell.gridType == GridType::GATEWAY && leadsToEnd[Partner(plan, cell).gridID]) return true;
        if (ActsAs(cell) == GridType::DEAD_POINT) return leadsToEnd[TurningPoint(plan, cell).gridID];
        return std::ranges::any_of(kDirections, [&](DirType direction) {
            return cell.HasExit(direction) && leadsToEnd[plan.CellAt(GetMoveXY(cell.Point(), direction))->gridID];
        });
    };
    // Spreads the mark backwards from the end, pass after pass, until one adds nothing. A single
    // pass is not enough, because a cell may come before the one it depends on.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Cell& cell : plan.cells) {
            if (!leadsToEnd[cell.gridID] && leads(cell)) grew = leadsToEnd[cell.gridID] = true;
        }
    }
    for (const Cell& cell : plan.cells) {
        if (!leadsToEnd[cell.gridID]) plan.Refuse(cell.Point(), "the end cannot be reached from here");
    }
}

}  // namespace

void LayRoutes(BoardPlan& plan) {
    OpenOnwardExits(plan);
    TraceWaysBack(plan);
    for (Cell& cell : plan.cells) {
        if (cell.gridType == GridType::GATEWAY) cell.functionType = DoorFunction(plan, cell);
    }
    CheckEndIsReachable(plan);
    for (Cell& cell : plan.cells) {
        const bool isFork = ActsAs(cell) == GridType::CORNER;
        // Opened after the end check, which would otherwise let a fork pass by walking back out of
        // it. It replaces no forward exit, since the cell on that side points here and was skipped
        // as an entrance. A door reached only through its pair has no way back to open.
        if (isFork && cell.preDir != DirType::NONE) cell.OpenExit(cell.preDir, MoveType::BACKUP);
    }
}
