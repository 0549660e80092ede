#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "panels/figures/StarPrice.h"

/// One part of a star's price, beside how much of it the player has.
class MaterItem final : public Component {
public:
    /// The id 0 hides the card.
    void SetMessage(int icon, int num, const std::string& name);

    bool IsUpgrade() const { return cost.IsMet(); }
    /// The item's id while the player lacks some of it, else 0.
    int GetId() const { return cost.IsMet() ? 0 : cost.id; }

private:
    void ShowAmount();

    StarCost cost;
};
