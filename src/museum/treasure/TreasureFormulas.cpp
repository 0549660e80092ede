/*
 * Works out what exhibits earn, their influence and the price of the next level from rows of the
 * formula table. `ValueAt` picks the formula for a level and `Grow` evaluates it; the methods for
 * the current level are the break ones with an offset of 0. The totals add up the income of single
 * exhibits.
 */
#include <algorithm>
#include <cmath>

#include "config/ConfigDataManager.h"
#include "config/TreasureTables.h"
#include "museum/Saturate.h"
#include "museum/treasure/TreasureManager.h"

namespace {

using ExhibitRow = TreasureManager::ExhibitRow;

constexpr double kPricePerLevel = 15;

/// The table's floats are widened before anything else, which is why 100 times 1.2 comes to 121.
double Grow(int formulaKey, double steps) {
    const FormulaConfigData& formula = Table<FormulaConfigDatabase>().Require(formulaKey);
    return std::ceil(std::pow(double{formula.ValueB}, steps) * formula.ValueA);
}

int ValueAt(double level, const ExhibitRow& row, int usualFormula, int breakFormula) {
    // A level listed in `Break` uses the other formula for that level alone. Level 1 has the
    // exponent 0, so its value is `ValueA` rounded up.
    const bool isBreak = std::ranges::count(row.Break, SaturateToInt(level)) > 0;
    return SaturateToInt(Grow(isBreak ? breakFormula : usualFormula, level - 1));
}

template <class Predicate>
int IncomeOnDisplay(const TreasureManager& store, const std::vector<TreasureData>& exhibits, Predicate counts) {
    double sum = 0;
    for (const TreasureData& exhibit : exhibits) {
        // Only owned exhibits with state 1 count; the rest are skipped before their row is looked
        // up.
        if (exhibit.IsHave != 1 || exhibit.TreasureState != 1 || !counts(exhibit)) continue;
        sum += store.GetCurrentCoinByLevel(exhibit, Table<TreasureUpGradeConfigDatabase>().Require(exhibit.ID));
    }
    return SaturateToInt(sum);
}

}  // namespace

int TreasureManager::GetCurrentCoinByLevel(const TreasureData& data, const ExhibitRow& row) const {
    return GetBreakCoinByLevel(data, row, 0);
}

int TreasureManager::GetCurrentInfluenceByLevel(const TreasureData& data, const ExhibitRow& row) const {
    return GetBreakInfluenceByLevel(data, row, 0);
}

int TreasureManager::GetBreakCoinByLevel(const TreasureData& data, const ExhibitRow& row, int level) const {
    // `level` is added to the current one: 9 with an offset of 1 is valued as level 10. The cast
    // comes first so that the sum cannot overflow an int.
    return ValueAt(static_cast<double>(data.LevelNow) + level, row, row.Coin, row.CoinBreak);
}

int TreasureManager::GetBreakInfluenceByLevel(const TreasureData& data, const ExhibitRow& row, int level) const {
    return ValueAt(static_cast<double>(data.LevelNow) + level, row, row.Influence, row.InfluenceBreak);
}

int TreasureManager::GetLeveUpExpendCoin(const TreasureData& data, const ExhibitRow& row) const {
    // Here the exponent is the level itself, not one less. At level 2, with a `ValueA` of 10 and a
    // `ValueB` of 2, `Grow` gives 40 and the price is 40 * 2 * 15 = 1200.
    return SaturateToInt(Grow(row.CoinFormula, data.LevelNow) * data.LevelNow * kPricePerLevel);
}

int TreasureManager::GetTreasureCoinsInTable() const {
    return IncomeOnDisplay(*this, buildingData.treasureDataList, [](const TreasureData&) { return true; });
}

int TreasureManager::GetTreasureCoinsByID(int id) const {
    // Gives 0 when the exhibit is not on display.
    return IncomeOnDisplay(*this, buildingData.treasureDataList,
                           [id](const TreasureData& data) { return data.ID == id; });
}
