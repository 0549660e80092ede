/*
 * Shows one line of upgrades at its current level and sells the next level for gold or diamonds.
 * InitData stores the line's rows and the current one, and the button then leads through
 * BuyNextLevel to OnClickLvlUp, which finds the next row, takes the payment, updates the card and
 * saves. The displayed row also drives the game: SetData passes the spawn interval and the queue
 * length on to GameManager.
 */
#include "panels/cultivation/CultivateListItem.h"

#include <fmt/core.h>

#include "config/MuseumTables.h"
#include "engine/animation/Rig.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/display/UIExtend.h"
#include "framework/display/Utils.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "museum/halls/ExhibitionManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"

namespace {

/// A Deco row's `CostType` and `EffectType`.
enum Currency { kGold = 1, kDiamonds };
// The numbering runs on from 1 to 5 and must match the table, as must the order of the names.
enum Effect { kQueueLength = 1, kSpawnInterval, kExtraPrice, kExtraExp, kOfflineTime };

/// The lines from this one on put a decoration into the museum, at this level.
constexpr int kFirstDecoratingLine = 3;
constexpr int kDecoratingLevel = 2;

constexpr Vec3 kCelebrationOffset{10, -10, 0};

// An unknown currency counts as a balance of 0.
double Balance(int currency) {
    const PlayerModule& player = Module<PlayerModule>();
    if (currency == kGold) return player.Gold();
    return currency == kDiamonds ? player.Diamond() : 0;
}

std::string EffectText(const DecoConfigData& data) {
    // The `g` format drops trailing zeros, so 3.0 reads as 3 and 2.50 as 2.5.
    const auto describe = [&data](float value) { return Localised(data.DescIndex, fmt::format("{:g}", value)); };
    switch (data.EffectType) {
        case kQueueLength: return describe(data.EffectValue);
        case kSpawnInterval: return describe(data.EffectValue) + Localised("str_second");
        case kExtraPrice:
        // These two are stored as fractions: 0.15 is shown as 15%.
        case kExtraExp: return describe(data.EffectValue * 100) + "%";
        case kOfflineTime: return describe(data.EffectValue) + Localised("str_minute");
        default: return "";
    }
}

}  // namespace

void CultivateListItem::InitData(const DecoConfigData& data, std::vector<const DecoConfigData*> dataList) {
    FindParts();
    currentData = &data;
    // Needed before SetBtnGray and MaxLevelCheck, which compare the level with the length of this
    // list.
    ConfigDataList = std::move(dataList);

    mjTxt->SetKey("str_level_max");
    headImg->SetSprite(ResourceManager::Instance().GetSpriteAtlas(data.IconName));
    headImg->SetNativeSize();
    levelUpBtn->onClick.Set([this] { BuyNextLevel(); });
    SetData(data);
    SetBtnGray(data);
    MaxLevelCheck(data);
}

void CultivateListItem::FindParts() {
    const SceneObject& bg = Object().Find("bg");
    headImg = bg.Find<Image>("headImg");
    titleTxt = bg.Find<Text>("titleTxt");
    currentNumberTxt = bg.Find<Text>("currentNumberTxt");
    lvlUpTxt = bg.Find<Text>("lvlTxt");
    btn1 = bg.Find("btn1");
    btn2 = bg.Find("btn2");
    mjTxt = btn2->Find<Text>("mjText");
    SceneObject& button = btn1->Find("levelUpBtn");
    levelUpBtn = button.Get<Button>();
    buttonImg = button.Get<Image>();
    levelUpTxt = button.Find<Text>("valueTxt");
    valueTypeImg = button.Find<Image>("valueTypeImg");
}

void CultivateListItem::SetData(const DecoConfigData& data) {
    titleTxt->SetKey(data.NameIndex);
    currentNumberTxt->SetText(EffectText(data));
    levelUpTxt->SetText(GameModuleManager::CountToKorM(data.UpCostCount));
    valueTypeImg->SetSprite(
        ResourceManager::Instance().GetSpriteAtlas(data.CostType == kGold ? "ui_icon_jinbi" : "ui_icon_zuanshi"));
    lvlUpTxt->SetText(fmt::format("{} {}", Localised("str_lv"), data.CultivteLvl));
    // This also runs when the card is first filled, so showing the list applies the current
    // level's value, not just buying one.
    if (data.EffectType == kSpawnInterval) GameManager::Instance().SetRefreshTime(data.EffectValue);
    if (data.EffectType == kQueueLength) GameManager::Instance().SetMaxQueueNumber(data.EffectValue);
}

void CultivateListItem::SetBtnGray(const DecoConfigData& data) {
    // `UpCostCount` is the price of leaving this level. At a price of 300, a balance of 300 is
    // enough and 299 greys the button.
    const bool forSale = !IsTopLevel(data) && Balance(data.CostType) >= data.UpCostCount;
    levelUpBtn->SetInteractable(forSale);
    levelUpTxt->outline = Utils::ParseHtmlColor(forSale ? "#C11F0B" : "#5c5c5c");
    UIExtend::setGray(*valueTypeImg, !forSale);
    const char* look = forSale ? "ui_button_yangcheng_zsw_di" : "ui_button_chengjiu_normal";
    buttonImg->SetSprite(ResourceManager::Instance().GetSpriteResource(look, ResourceType::UI));
    if (IsTopLevel(data)) levelUpTxt->SetText("Max");
}

void CultivateListItem::MaxLevelCheck(const DecoConfigData& data) {
    btn1->SetActive(!IsTopLevel(data));
    btn2->SetActive(IsTopLevel(data));
}

// Relies on the list holding this line's levels alone, numbered from 1: with 5 rows, level 5 is
// the top.
bool CultivateListItem::IsTopLevel(const DecoConfigData& data) const {
    return data.CultivteLvl >= std::ssize(ConfigDataList);
}

void CultivateListItem::BuyNextLevel() {
    PlaySound("sound_ui_set_upgrade");
    // Stops at the first success, so one tap buys at most one level. Rows that do not fit are
    // passed over without any effect, and with too little money the loop ends with nothing
    // changed.
    for (int index = 0; index < std::ssize(ConfigDataList); ++index) {
        if (OnClickLvlUp(index)) return;
    }
}

bool CultivateListItem::OnClickLvlUp(int inIndex) {
    if (inIndex < 0 || inIndex >= std::ssize(ConfigDataList)) return false;
    const DecoConfigData& next = *ConfigDataList[static_cast<std::size_t>(inIndex)];
    // Only the same line's next level qualifies: from level 2 that is level 3, wherever it is in
    // the list.
    if (next.CultivteID != currentData->CultivteID || next.CultivteLvl != currentData->CultivteLvl + 1) return false;
    // Paid only once the next row is known, so a missing level costs nothing. The price is in the
    // current row, not in `next`.
    if (!ComputeCost(*currentData)) return false;

    SetData(next);
    MaxLevelCheck(next);
    // Only `EffectType` is read from the row. The setters take no level, so this belongs to a
    // completed purchase and runs once for each.
    SetStorData(*currentData);
    currentData = &next;
    // Diamonds are saved as they are spent, so what they bought must not wait for the next autosave.
    Module<PlayerModule>().SaveData();
    Celebrate();
    SetCultiateShow(next);
    // Sent after the balance and `currentData` have changed, so that listeners work with the new
    // state.
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_DECO_BUTTON_STATE);
    return true;
}

// Checks and pays in one step: 500 less 300 leaves 200, while 200 less 300 is negative and returns
// false with the balance untouched. An unknown currency is refused even at a price of 0.
bool CultivateListItem::ComputeCost(const DecoConfigData& data) {
    const double left = Balance(data.CostType) - data.UpCostCount;
    if (left < 0) return false;
    switch (data.CostType) {
        case kGold: Module<PlayerModule>().SetGold(left); return true;
        case kDiamonds: Module<PlayerModule>().SetDiamond(left); return true;
        default: return false;
    }
}

void CultivateListItem::SetStorData(const DecoConfigData& data) {
    PlayerModule& player = Module<PlayerModule>();
    switch (data.EffectType) {
        case kQueueLength: player.SetWaitNumberLevel(); break;
        case kSpawnInterval: player.SetSolicitCustomerLevel(); break;
        case kExtraPrice: player.SetAdditionalPriceLevel(); break;
        case kExtraExp: player.SetAdditionalExpLevel(); break;
        case kOfflineTime: player.SetOffLineTimeLevel(); break;
        default: break;
    }
}

void CultivateListItem::SetCultiateShow(const DecoConfigData& data) {
    // The level must be exactly 2, so a line from 3 on adds its sign once on the way up and not
    // again at level 3.
    if (data.CultivteID >= kFirstDecoratingLine && data.CultivteLvl == kDecoratingLevel)
        ExhibitionManager::Instance().AddCultivateSign(data.CultivteID);
}

void CultivateListItem::Celebrate() const {
    SceneObject& effect =
        ResourceManager::Instance().GetResourceInstantiate("lvlupefft", &headImg->Object(), ResourceType::Effect);
    effect.SetOffset(kCelebrationOffset);
    Rig& rig = effect.Get<Rig>();
    // The effect removes itself when its animation ends; otherwise one would be left behind for
    // each level bought.
    rig.Play("LVUP").onComplete = rig.WhileAlive([&effect] { effect.Destroy(); });
}
