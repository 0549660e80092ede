#pragma once

#include "panels/figures/FigureCard.h"

/// A card of the team slot chooser. A tap puts its explorer into the slot that is being filled.
class FigureSlot1 final : public FigureCard {
public:
    static void Describe(Bindings<FigureSlot1>& bind);

    void SetMessage(const CharacterConfigData& row) override;
    /// Its explorer is in the team already.
    bool IsShow() const;
    void OnClick();
};
