#pragma once

#include <string>

#include "engine/scene/Component.h"

struct TreasureUpGradeConfigData;

/// An exhibit's name in the look of its rarity. Its children are one label for each rarity from 1 to 3 and, on a card
/// that may hold an exhibit not yet found, a fourth for that.
class ExhibitNames final : public Component {
public:
    static constexpr int kRarities = 3;
    static constexpr int kUnknownLabel = 3;

    /// A rarity without a label changes nothing.
    void Show(const TreasureUpGradeConfigData& exhibit) const;
    /// Shows that label alone.
    void ShowtreasureName(int index, const std::string& nametext) const;
};
