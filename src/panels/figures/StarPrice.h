#pragma once

#include <array>
#include <optional>

struct CharacterConfigData;

/// An amount of a backpack item or of gold. The id 0 stands for nothing.
struct StarCost {
    static constexpr int kGold = 4001;

    int id = 0;
    int amount = 0;

    /// How much of it the player has.
    double Owned() const;
    bool IsMet() const { return id == 0 || Owned() >= amount; }
    void Pay() const;
};

/// Three materials and, last, gold.
using StarPrice = std::array<StarCost, 4>;

/// What the star after this row's costs; nothing at the top star.
std::optional<StarPrice> NextStarPrice(const CharacterConfigData& row);
