/*
 * Turns one table row into a prize that can be drawn on a wheel field and paid out. The
 * constructor fixes the kind and the amount, so drawing and paying use the same figure. Grant pays
 * in view of the player, with flying icons or a message, while GrantQuietly changes the stored
 * values directly and saves them. Both hand items over through AddItems.
 */
#include "panels/wheel/WheelPrize.h"

#include <cmath>

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "config/ProgressTables.h"
#include "engine/core/Strings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/TipManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Saturate.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"

// Gold scales with income: 200 online and a value of 1.5 give 300. Other kinds drop the fraction,
// so 5.7 becomes 5. The amount reads kind, which must therefore be declared before it in the
// class.
WheelPrize::WheelPrize(const LuckyTurntableConfigData& row, double onlineIncome)
    : kind(static_cast<Kind>(row.itemType)),
      itemID(row.itemID),
      amount(kind == Kind::Gold ? onlineIncome * row.itemValue : std::trunc(row.itemValue)) {}

void WheelPrize::Draw(SceneObject& slot) const {
    // The kind is cast from a plain table number, so it may lie outside the enum; such a slot is
    // left untouched.
    if (kind < Kind::Gold || kind > Kind::Nothing) return;
    auto& text = slot.Find<Text>("text");
    auto& icon = slot.Find<Image>("icon");
    text.Object().SetActive(IsWin());
    icon.Object().SetActive(IsWin());
    slot.Find("tipText").SetActive(!IsWin());
    if (!IsWin()) return;
    text.SetText("x" + GameModuleManager::CountToKorM(amount));
    icon.SetSprite(Icon());
    icon.SetNativeSize();
}

void WheelPrize::Grant(const SceneObject& source) const {
    switch (kind) {
        case Kind::Gold: return UIManager::Instance().DropIcon(source, ePlayerItem::Gold, amount);
        case Kind::Diamonds: return UIManager::Instance().DropIcon(source, ePlayerItem::Diamond, amount);
        case Kind::Item: {
            const std::string& name = AddItems();
            // The translated text is itself the format string, so it must accept the amount first
            // and the name second.
            const std::string tip = fmt::format(fmt::runtime(Localised("str_wheel_won_items")), amount, name);
            return TipManager::Instance().ShowMsg(tip);
        }
        case Kind::Nothing: return TipManager::Instance().ShowMsg(Localised("str_wheel_no_luck"));
    }
}

void WheelPrize::GrantQuietly() const {
    auto& player = Module<PlayerModule>();
    if (kind == Kind::Gold) player.SetGold(player.Gold() + amount);
    if (kind == Kind::Diamonds) player.SetDiamond(player.Diamond() + amount);
    if (kind == Kind::Item) AddItems();
    // The save comes after the payment, so that the new balance or item is part of it.
    player.SaveData();
}

const Sprite* WheelPrize::Icon() const {
    const ResourceManager& resources = ResourceManager::Instance();
    if (kind == Kind::Item) return resources.GetSpriteResourceImg("Item_" + itemID, ResourceType::Item);
    return resources.GetSpriteResource(kind == Kind::Gold ? "ui_icon_jinbi_03" : "ui_icon_zuanshi_02",
                                       ResourceType::Icon);
}

// Both lookups come before the knapsack is touched, so an entry that is not a number or has no
// item row adds nothing.
const std::string& WheelPrize::AddItems() const {
    const std::optional<int> id = ParseNumber<int>(itemID);
    if (!id) Fail("the wheel's item \"{}\" is no item id", itemID);
    const ItemConfigData& item = Table<ItemConfigDatabase>().Require(*id);
    TreasureManager::Instance().AddKnapsackProp(item.ID, SaturateToInt(amount), true);
    return item.ItemName;
}
