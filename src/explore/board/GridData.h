#pragma once

#include <array>

#include <glm/vec2.hpp>

enum class DirType { UP, DOWN, LEFT, RIGTH, NONE };

/// Forwards the pawn follows a cell's onward exit, backwards its `preDir`.
enum class MoveType { FORWARD, BACKUP, NONE };

enum class GridType { START_POINT, MOVE, DEAD_POINT, CORNER, END_POINT, GATEWAY, START_POINT_TOMOVE };

/// A cell's look. The dead ends are in the order of their way back; the last ground is the fork's.
enum class GridResType {
    START,
    FINAL,
    DEAD_1,
    DEAD_2,
    DEAD_3,
    DEAD_4,
    GROUND_1,
    GROUND_2,
    GROUND_3,
    GROUND_4,
    GROUND_5,
    GROUND_6,
    DOOR_1,
    DOOR_2,
    DOOR_3,
    NONE
};

/// The kinds of event point, numbered as the point table's `EventType` column numbers them.
enum class GridTriggerType { RIGHT_NOW_POINT, COMBAT_POINT, TRAP_POINT, TREASURE_POINT, RANDOM_EVENT, NONE };

using GridPoint = glm::ivec2;

/// The order in which a cell's exits are tried and offered.
inline constexpr std::array kDirections{DirType::UP, DirType::DOWN, DirType::LEFT, DirType::RIGTH};

/// The coordinates one step further; y grows upwards.
GridPoint GetMoveXY(GridPoint from, DirType direction);
DirType Opposite(DirType direction);

/// One cell of a board: where it lies, what kind it is and how it can be left.
struct GridData {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    MoveType upMoveType = MoveType::NONE;
    MoveType downMoveType = MoveType::NONE;
    MoveType leftMoveType = MoveType::NONE;
    MoveType rightMoveType = MoveType::NONE;
    DirType preDir = DirType::NONE;
    GridType gridType = GridType::MOVE;
    int gridID = 0;
    GridResType resType = GridResType::NONE;
    int X = 0;
    int Y = 0;

    GridPoint Point() const { return {X, Y}; }

    void OpenExit(DirType direction, MoveType moveType);
    bool HasExit(DirType direction) const;
    MoveType ExitMoveType(DirType direction) const;
    /// `NONE` for a cell without exits.
    DirType FirstExit() const;
    bool CanHoldPoint() const;
};
