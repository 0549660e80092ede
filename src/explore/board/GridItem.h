#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "explore/board/GridData.h"

struct MapPointConfigData;

/// One cell of the board in the scene, and the event point that lies on it.
class GridItem final : public Component {
public:
    void Init(const GridData& cell) { data = cell; }

    /// Gives the cell's picture the look that `resType` names, from the theme's sheet.
    void GenerateGridItemRes(std::string_view theme);

    void SetGridTriggerBox(const MapPointConfigData* pointData) { mapPointData = pointData; }
    /// Fires the cell's point, if it has one. A point never wears out.
    void TriggerBox() const;

    GridData data;
    const MapPointConfigData* mapPointData = nullptr;
};

/// Sits beside the `GridItem` of a door.
class GateAwayItem final : public Component {
public:
    /// The same on both doors of a pair.
    int cuppleID = 0;
    /// The kind of cell that the door acts as for a pawn that walks through it or sets off from it.
    GridType functionType = GridType::MOVE;
};
