/*
 * Draws an exhibit's card in one of two states, chosen by whether the player owns it. An owned
 * exhibit shows its figures and a button to the upgrade panel; an unknown one shows a blackened
 * picture, question marks and a button to the map where it can be found. `ShowButton` gives the
 * button its look in both states, and each state sets its own tap callback.
 */
#include "panels/exhibits/BuildingCardItem.h"

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "config/ItemTables.h"
#include "config/TreasureTables.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/TipManager.h"
#include "framework/ui/UIManager.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/exhibits/ExhibitNames.h"
#include "panels/exhibits/LevelUpCost.h"
#include "panels/exhibits/UI_UpgradeMaterials.h"

namespace {

constexpr int kOnNoMap = -1;

}  // namespace

void BuildingCardItem::Describe(Bindings<BuildingCardItem>& bind) {
    bind.Base<ExhibitCard>();
    bind.Field("ContentText", &BuildingCardItem::ContentText);
    bind.Field("ContentObj", &BuildingCardItem::ContentObj);
    bind.Field("UpGradeBtn", &BuildingCardItem::UpGradeBtn);
    bind.Field("starArrays", &BuildingCardItem::starArrays);
}

void BuildingCardItem::InitConfigData(TreasureData& record, const TreasureUpGradeConfigData& row) {
    // Comes first because the two branches below take no arguments and read `storeData` and
    // `configData` from the card.
    ShowExhibit(record, row);
    const bool owned = record.IsHave == 1;
    ContentText->Object().SetActive(owned);
    ContentObj->SetActive(!owned);
    buildingIcon->color = owned ? Color::White() : Color::Black();
    owned ? ShowOwned() : ShowUnknown();
}

bool BuildingCardItem::IsCanUpLevel(const TreasureData& record, const TreasureUpGradeConfigData& row) {
    return LevelUpCost::Of(record, row).IsAffordable();
}

void BuildingCardItem::JumpToLevelPrpup(TreasureData& record, const TreasureUpGradeConfigData& row) {
    PlaySound(Click::kOpen);
    UIManager::Instance().CloseUI(LayerMenue::Treasure);
    // The upgrade panel receives pointers, so the record and the row must outlive the card, whose
    // layer has just been closed.
    UIManager::Instance().OpenUI<UI_UpgradeMaterials>({&record, &row});
}

void BuildingCardItem::JumpToLevel(int id) {
    PlaySound(Click::kOpen);
    const ItemConfigData* item = TreasureManager::Instance().GetItemConfigDataByValue(id);
    if (!item) Fail("no item stands for the exhibit {}", id);
    // -1 needs its own test, as no map level is below it and the comparison alone would let it
    // through. At map level 2, an exhibit from map 3 gets the message and one from map 2 opens.
    if (item->Way == kOnNoMap || Module<PlayerModule>().GetMapLevel() < item->Way) {
        return TipManager::Instance().ShowMsg("当前关卡未开启!");
    }
    // Closed only once the map is known to be open, so after the message the player is still in
    // the list.
    UIManager::Instance().CloseUI(LayerMenue::Treasure);
    Module<FigureModule>().OpenStarExplore(item->Way);
}

void BuildingCardItem::ShowOwned() {
    ShowFigures(std::to_string(storeData->LevelNow), fmt::format("  {}/s", Coins()), fmt::format("  {}", Influence()));
    ContentText->SetText(configData->TreasureText);
    // Captures the card, not the record, so a tap uses whatever `storeData` and `configData` point
    // to at that moment.
    UpGradeBtn->onClick.Set([this] { JumpToLevelPrpup(*storeData, *configData); });
    // Tested before the cost, so `IsCanUpLevel` is not asked about an exhibit that has no level
    // left to buy.
    if (IsAtMaximum()) {
        ShowButton(ButtonLook::Maximum, "已满级", false);
    } else {
        ShowButton(ButtonLook::Upgrade, "升级", IsCanUpLevel(*storeData, *configData));
    }
}

void BuildingCardItem::ShowUnknown() {
    ShowtreasureName(ExhibitNames::kUnknownLabel, "??????");
    ShowFigures("??", "  ??\?/s", "  ???");
    // The name comes from the row's `ProduceKey`, but the tap goes by the item's `Way`, so the two
    // tables must agree on the map.
    const std::string& map = Table<MapControlConfigDatabase>().Require(configData->ProduceKey).Name;
    ContentObj->Child(0).Get<Text>().SetText(fmt::format("听说在<color=#FFDA2B>{}</color>有该宝物的消息", map));
    // The button can be tapped even while the map is locked; `JumpToLevel` then explains why
    // nothing opens.
    UpGradeBtn->onClick.Set([this] { JumpToLevel(storeData->ID); });
    ShowButton(ButtonLook::GoToMap, "立即前往", false);
}

void BuildingCardItem::ShowButton(ButtonLook look, const std::string& label, bool redDot) const {
    SceneObject& button = UpGradeBtn->Object();
    // The look's number is the index of its sprite, so `starArrays` must be filled in the order of
    // `ButtonLook`; a missing entry throws.
    button.Get<Image>().SetSprite(starArrays.at(static_cast<std::size_t>(look)));
    button.Child(0).Get<Text>().SetText(label);
    button.Child(1).SetActive(redDot);
    // An upgrade that cannot be paid for only loses its red dot, and the player can still open the
    // panel.
    UpGradeBtn->SetInteractable(look != ButtonLook::Maximum);
}
