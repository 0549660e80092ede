/*
 * Works out the price of an exhibit's next level and compares it with what the player has. The
 * price is fixed when Of runs, while gold and materials are read anew at each check, so the same
 * object can turn from affordable to short.
 */
#include "panels/exhibits/LevelUpCost.h"

#include <algorithm>

#include "config/ConfigDataManager.h"
#include "config/TreasureTables.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"

int LevelUpCost::Material::Held() const {
    return TreasureManager::Instance().GetKnapsackPropNymber(item);
}

LevelUpCost LevelUpCost::Of(const TreasureData& record, const TreasureUpGradeConfigData& row) {
    LevelUpCost cost;
    cost.gold = TreasureManager::Instance().GetLeveUpExpendCoin(record, row);
    // Of a level that is listed twice, the later entry counts.
    for (std::size_t position = row.Break.size(); position-- > 0;) {
        // Break names the level to be reached: at LevelNow 9 the entry 10 matches, and BreakItem
        // is read at the same position.
        if (row.Break[position] != record.LevelNow + 1) continue;
        cost.breakItemId = row.BreakItem.at(position);
        cost.materials = MaterialsOf(Table<BreakItemConfigDatabase>().Require(cost.breakItemId));
        break;
    }
    return cost;
}

std::vector<LevelUpCost::Material> LevelUpCost::MaterialsOf(const BreakItemConfigData& breakItem) {
    std::vector<Material> listed{{breakItem.Item1, breakItem.ItemNum1},
                                 {breakItem.Item2, breakItem.ItemNum2},
                                 {breakItem.Item3, breakItem.ItemNum3}};
    // A slot with an id of 0 or less is unused, so zero to three materials remain.
    std::erase_if(listed, [](const Material& material) { return material.item <= 0; });
    return listed;
}

bool LevelUpCost::IsGoldShort() const {
    return Module<PlayerModule>().Gold() < gold;
}

const LevelUpCost::Material* LevelUpCost::FirstMissing() const {
    const auto missing = std::ranges::find_if(materials, &Material::IsShort);
    // Points into `materials`, so it is valid only while that list is unchanged.
    return missing != materials.end() ? &*missing : nullptr;
}
