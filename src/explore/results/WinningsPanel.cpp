/*
 * Rebuilds the list of winnings from the running tally on each call: old rows are cleared, one row
 * is added per item id, and the "NothingYet" notice shows exactly when the tally has no entries.
 */
#include "explore/results/WinningsPanel.h"

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "explore/results/ResultGoodsItem.h"
#include "explore/skills/SkillManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/events/EventEffectManager.h"

void WinningsPanel::ShowWinnings() {
    const auto& tally = EventEffectManager::Instance().GetGoodsFromResultGoodsList();
    const int multiplier = SkillManager::Instance().doubleReward ? 2 : 1;
    SceneObject& goodsContent = Find("Content");
    ClearRows(goodsContent);
    for (const auto& [id, amount] : tally) {
        const ItemConfigData& item = Table<ItemConfigDatabase>().Require(id);
        AddRow(goodsContent).Get<ResultGoodsItem>().InitItem(item, amount, multiplier);
    }
    Find("NothingYet").SetActive(tally.empty());
}
