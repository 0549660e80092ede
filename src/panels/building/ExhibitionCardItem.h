#pragma once

#include <string_view>
#include <vector>

#include "panels/exhibits/ExhibitCard.h"

struct Sprite;

/// A card of the stand panel: the exhibit on the stand, or one that could take its place, with arrows that compare
/// them.
class ExhibitionCardItem final : public ExhibitCard {
public:
    /// How a figure compares with that of the exhibit on the stand. The first two are positions in `spriteList`.
    static constexpr int kBetter = 0;
    static constexpr int kWorse = 1;
    static constexpr int kNoArrow = -1;

    static void Describe(Bindings<ExhibitionCardItem>& bind);

    /// Shows an owned exhibit that could replace one with those figures.
    void InitConfigData(TreasureData& record, const TreasureUpGradeConfigData& row, int stand, int CoinCount,
                        int InfulenceCount);
    /// Shows the exhibit that is on the stand.
    void ShowCurrent(TreasureData& record, const TreasureUpGradeConfigData& row);
    using ExhibitCard::Coins;
    using ExhibitCard::Influence;

    /// Places the exhibit; the first on a stand opens its hall.
    void OnClickChange();
    /// The tutorial's placement: silent, and it opens no hall.
    void NewClick();
    static void ChangeTreasure(TreasureData& record, const TreasureUpGradeConfigData& row);
    static void JumpToLevel();

private:
    void ShowOwned(TreasureData& record, const TreasureUpGradeConfigData& row, std::string_view indent);
    int ShowArrow(Image& arrow, int current, int own) const;

    Ref<Image> CoinSprite;
    Ref<Image> InfulenceSprite;
    std::vector<const Sprite*> spriteList;
    int CoinCounts = kNoArrow;
    int FulenceCounts = kNoArrow;
    int standID = 0;
};
