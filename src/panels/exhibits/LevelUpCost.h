#pragma once

#include <vector>

struct BreakItemConfigData;
struct TreasureData;
struct TreasureUpGradeConfigData;

/// What an exhibit's next level takes: gold, and for a break level up to three materials.
struct LevelUpCost {
    struct Material {
        int item = 0;
        int needed = 0;

        /// How many the backpack holds now.
        int Held() const;
        bool IsShort() const { return Held() < needed; }
    };

    static LevelUpCost Of(const TreasureData& record, const TreasureUpGradeConfigData& row);
    static std::vector<Material> MaterialsOf(const BreakItemConfigData& breakItem);

    bool IsGoldShort() const;
    /// Null when the backpack holds them all.
    const Material* FirstMissing() const;
    bool IsAffordable() const { return !FirstMissing() && !IsGoldShort(); }

    int gold = 0;
    /// The BreakItem key, or 0 for a plain level.
    int breakItemId = 0;
    std::vector<Material> materials;
};
