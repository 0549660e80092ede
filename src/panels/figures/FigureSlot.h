#pragma once

#include "framework/Callback.h"
#include "panels/figures/FigureCard.h"

/// A card of the explorer list. It shows when the next star can be paid for, and opens the star-up panel.
class FigureSlot final : public FigureCard {
public:
    static void Describe(Bindings<FigureSlot>& bind);

    void SetMessage(const CharacterConfigData& row) override;
    /// The player has all that the next star costs.
    bool IsEffGameShow() const;
    void OnClick();

    /// Runs at the next tap only; the tutorial sets it.
    Callback<> newAction;
};
