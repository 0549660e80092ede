#pragma once

#include "engine/scene/Component.h"

/// Holds one landscape for each map, in the order of their keys, and shows that of the chosen map.
class MapBackdrop final : public Component {
public:
    void OnShown() override { Refresh(); }
    void Refresh();
};
