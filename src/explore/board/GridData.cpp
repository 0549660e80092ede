/*
 * Keeps the geometry of the four directions in one table, through which stepping, turning round
 * and the exit methods all go. A direction's row names the pair of GridData fields that belong to
 * it, so one piece of code serves all four sides.
 */
#include "explore/board/GridData.h"

namespace {

struct Side {
    GridPoint step;
    DirType opposite;
    bool GridData::*open;
    MoveType GridData::*moveType;
};

// The rows must stay in the order of `DirType`. `NONE` has no row and makes `at` throw, so callers
// have to rule it out, as GetMoveXY does by staying in place.
const Side& SideOf(DirType direction) {
    static const std::array<Side, 4> kSides{{
        {{0, 1}, DirType::DOWN, &GridData::up, &GridData::upMoveType},
        {{0, -1}, DirType::UP, &GridData::down, &GridData::downMoveType},
        {{-1, 0}, DirType::RIGTH, &GridData::left, &GridData::leftMoveType},
        {{1, 0}, DirType::LEFT, &GridData::right, &GridData::rightMoveType},
    }};
    return kSides.at(static_cast<std::size_t>(direction));
}

}  // namespace

GridPoint GetMoveXY(GridPoint from, DirType direction) {
    return direction == DirType::NONE ? from : from + SideOf(direction).step;
}

DirType Opposite(DirType direction) {
    return SideOf(direction).opposite;
}

void GridData::OpenExit(DirType direction, MoveType moveType) {
    this->*SideOf(direction).open = true;
    this->*SideOf(direction).moveType = moveType;
}

bool GridData::HasExit(DirType direction) const {
    return this->*SideOf(direction).open;
}

MoveType GridData::ExitMoveType(DirType direction) const {
    return this->*SideOf(direction).moveType;
}

DirType GridData::FirstExit() const {
    // With exits both up and to the left, UP is returned, as it comes first in `kDirections`.
    for (DirType direction : kDirections) {
        if (HasExit(direction)) return direction;
    }
    return DirType::NONE;
}

bool GridData::CanHoldPoint() const {
    return gridType == GridType::MOVE || gridType == GridType::DEAD_POINT || gridType == GridType::START_POINT_TOMOVE;
}
