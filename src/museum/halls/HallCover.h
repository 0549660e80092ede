#pragma once

#include "engine/scene/Component.h"

/// The dust sheets and ladders of a hall that has not opened: its object shows until any of the hall's spots is
/// unlocked.
class HallCover final : public Component {
public:
    static void Describe(Bindings<HallCover>& bind);

    void OnFrame() override;

private:
    int hall = 0;
};
