/*
 * Shows one part of a star's price with its frame, icon, name and amount, and keeps that cost so
 * that IsUpgrade and GetId can compare it with what the player owns at the time of asking.
 */
#include "panels/figures/MaterItem.h"

#include <fmt/core.h>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/display/Utils.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/treasure/ItemLook.h"

namespace {

constexpr std::string_view kLackingColor = "#FF0033";
constexpr std::string_view kEnoughColor = "#34E483";
constexpr std::string_view kEnoughGoldColor = "#FFFFFF";

}  // namespace

void MaterItem::SetMessage(int icon, int num, const std::string& name) {
    // Stored even for the id 0, so a hidden card does not answer for an earlier item.
    cost = {icon, num};
    Object().SetActive(icon != 0);
    if (icon == 0) return;
    if (const ItemConfigData* item = Table<ItemConfigDatabase>().GetDataByKey(icon)) {
        Object().Find<Image>("Cell").SetSprite(ItemFrame(*item));
        Object().Find<Image>("Icon").SetSprite(ItemIcon(*item));
    }
    Object().Find<Text>("NameText").SetText(name);
    ShowAmount();
}

void MaterItem::ShowAmount() {
    auto& amount = Object().Find<Text>("NumText");
    const bool isGold = cost.id == StarCost::kGold;
    // Gold shows the price alone in short form. Other items show owned and needed, uncapped: 7 of
    // 5 reads "7/5".
    amount.SetText(isGold ? GameModuleManager::CountToKorM(cost.amount)
                          : fmt::format("{:.0f}/{}", cost.Owned(), cost.amount));
    const std::string_view enoughColor = isGold ? kEnoughGoldColor : kEnoughColor;
    amount.color = Utils::ParseHtmlColor(cost.IsMet() ? enoughColor : kLackingColor);
}
