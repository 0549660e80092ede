/*
 * Shows an owned exhibit on a card, compares its two figures with those of the exhibit on the
 * stand, and passes the placement on. InitConfigData has to come before a placement, because it
 * stores the stand's id and the two comparison codes that NewClick hands to BuildingManager.
 * OnClickChange adds a sound and the stand's first-use unlock, then takes the same path through
 * NewClick.
 */
#include "panels/building/ExhibitionCardItem.h"

#include "config/TreasureTables.h"
#include "engine/core/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/halls/BuildingManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/BuildingsStoreData.h"
#include "panels/exhibits/UI_UpgradeMaterials.h"

void ExhibitionCardItem::Describe(Bindings<ExhibitionCardItem>& bind) {
    bind.Base<ExhibitCard>();
    bind.Field("CoinSprite", &ExhibitionCardItem::CoinSprite);
    bind.Field("InfulenceSprite", &ExhibitionCardItem::InfulenceSprite);
    bind.Field("spriteList", &ExhibitionCardItem::spriteList);
    bind.Handler("OnClickChange", &ExhibitionCardItem::OnClickChange);
}

void ExhibitionCardItem::InitConfigData(TreasureData& record, const TreasureUpGradeConfigData& row, int stand,
                                        int CoinCount, int InfulenceCount) {
    if (record.IsHave != 1) return;
    // The exhibit is shown first, since Coins() and Influence() take no arguments and depend on
    // what the card holds.
    ShowOwned(record, row, "");
    CoinCounts = ShowArrow(*CoinSprite, CoinCount, Coins());
    FulenceCounts = ShowArrow(*InfulenceSprite, InfulenceCount, Influence());
    standID = stand;
}

void ExhibitionCardItem::ShowCurrent(TreasureData& record, const TreasureUpGradeConfigData& row) {
    ShowOwned(record, row, "  ");
}

void ExhibitionCardItem::OnClickChange() {
    // The key's number is one below the stand's: stand 5 uses "StandId_4". It is written at the
    // first placement, so UnlockTable is not called again while the key exists.
    const std::string furnished = fmt::format("StandId_{}", standID - 1);
    if (Preferences& preferences = Preferences::Instance(); !preferences.HasKey(furnished)) {
        Module<PlayerModule>().UnlockTable(standID);
        preferences.SetInt(furnished, 1);
    }
    PlaySound(Click::kOpen);
    NewClick();
}

void ExhibitionCardItem::NewClick() {
    BuildingManager::Instance().AddBuildingToStand(standID, *storeData, *configData, CoinCounts, FulenceCounts);
}

void ExhibitionCardItem::ChangeTreasure(TreasureData& record, const TreasureUpGradeConfigData& row) {
    UIManager::Instance().OpenUI<UI_UpgradeMaterials>({&record, &row});
}

void ExhibitionCardItem::JumpToLevel() {
    Log::Info("a stand's card leads to no map");
}

void ExhibitionCardItem::ShowOwned(TreasureData& record, const TreasureUpGradeConfigData& row,
                                   std::string_view indent) {
    ShowExhibit(record, row);
    ShowFigures(IsAtMaximum() ? "满级" : std::to_string(record.LevelNow), fmt::format("{}{} / s", indent, Coins()),
                fmt::format("{}{}", indent, Influence()));
}

// From 0 to 50 gives kBetter, from 80 to 50 kWorse, and from 50 to 50 no arrow. A `current` of 0,
// as for an empty stand, never gives kWorse. The code returned also picks the sprite, so the order
// of `spriteList` must match the constants.
int ExhibitionCardItem::ShowArrow(Image& arrow, int current, int own) const {
    int code = kNoArrow;
    if (current < own) {
        code = kBetter;
    } else if (current != 0 && current != own) {
        code = kWorse;
    }
    arrow.Object().SetActive(code != kNoArrow);
    if (code != kNoArrow) arrow.SetSprite(spriteList.at(static_cast<std::size_t>(code)));
    return code;
}
