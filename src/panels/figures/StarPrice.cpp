/*
 * Prices a star from the break table, tells how much of each cost the player holds and takes the
 * payment. Gold is kept in PlayerModule and the other items in the backpack, so Owned and Pay both
 * branch on the id.
 */
#include "panels/figures/StarPrice.h"

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"

double StarCost::Owned() const {
    if (id == kGold) return Module<PlayerModule>().Gold();
    const PropData* entry = TreasureManager::Instance().GetKnapsackPropData(id);
    return entry ? entry->Number : 0;
}

void StarCost::Pay() const {
    if (id == kGold) {
        Module<PlayerModule>().SetGold(Owned() - amount);
    } else if (id != 0) {
        TreasureManager::Instance().AddKnapsackProp(id, amount, false);
    }
}

std::optional<StarPrice> NextStarPrice(const CharacterConfigData& row) {
    // Need is the key into the break table; a row whose Need has no entry there has no next price.
    const CharacterBreakConfigData* price = Table<CharacterBreakConfigDatabase>().GetDataByKey(row.Need);
    if (!price) return std::nullopt;
    return StarPrice{{{price->Item1, price->ItemNum1},
                      {price->Item2, price->ItemNum2},
                      {price->Item3, price->ItemNum3},
                      {price->Item4, price->ItemNum4}}};
}
