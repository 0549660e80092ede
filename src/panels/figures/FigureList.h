#pragma once

#include <vector>

#include "framework/ui/UIBase.h"

struct CharacterConfigData;

/// A panel with one card for each explorer. The layout's own card is the first, and the others are copies of it.
class FigureList : public UIBase {
public:
    void Enter() override;
    /// Redraws every card.
    void Reset();

protected:
    /// Those who can still win a star come first; within each group, those with the fewest stars.
    static std::vector<const CharacterConfigData*> SortedFigures();
};
