#pragma once

#include "engine/scene/Component.h"

/// Puts the name of a map, as its table gives it, into its object's text.
class MapName final : public Component {
public:
    static void Describe(Bindings<MapName>& bind);
    void OnCreated() override;

private:
    int map = 0;
};
