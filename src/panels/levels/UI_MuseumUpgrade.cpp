/*
 * Shows the gifts and the unlock of one LevelUp row, and applies them when the player taps. Enter
 * picks the row by the current level and keeps it in levelUpDate, which both the display and the
 * later grant read, so what is paid is what was shown. Reset fills the texts and chooses the
 * visitor, map or plain layout. blackbgOnClick then grants the unlock, pays the gifts, raises the
 * level and closes the panel.
 */
#include "panels/levels/UI_MuseumUpgrade.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/ConfigDataManager.h"
#include "config/ExpeditionTables.h"
#include "config/MuseumTables.h"
#include "config/ProgressTables.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/time/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/Lesson.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"
#include "museum/treasure/TreasureManager.h"

namespace {

/// A LevelUp row's `UnlockType`, and the entries of its `ItemType`.
enum Unlock { kNothing, kVisitorKind, kMap };
// These values index ItemType directly, so their order must match the order of the entries in the
// table.
enum Gift { kGold, kDiamonds };

/// The player is usually tapping when it appears.
constexpr float kSecondsBeforeTaps = 1;
constexpr float kDropWithoutUnlock = 100;
constexpr int kMaps = 4;

}  // namespace

void UI_MuseumUpgrade::Describe(Bindings<UI_MuseumUpgrade>& bind) {
    bind.Field("LevelText", &UI_MuseumUpgrade::LevelText);
    bind.Field("GoidTest", &UI_MuseumUpgrade::GoidTest);
    bind.Field("jewelText", &UI_MuseumUpgrade::jewelText);
    bind.Field("NameText", &UI_MuseumUpgrade::NameText);
    bind.Field("visitor", &UI_MuseumUpgrade::visitor);
    bind.Field("mapImage", &UI_MuseumUpgrade::mapImage);
    bind.Field("bg", &UI_MuseumUpgrade::bg);
    bind.Field("panrt", &UI_MuseumUpgrade::panrt);
    bind.Field("jiesuoGame", &UI_MuseumUpgrade::jiesuoGame);
    bind.Field("visitorRigs", &UI_MuseumUpgrade::visitorRigs);
    bind.Field("sprites", &UI_MuseumUpgrade::sprites);
    bind.Handler("blackbgOnClick", &UI_MuseumUpgrade::blackbgOnClick);
}

void UI_MuseumUpgrade::Init() {
    SetLayer(LayerMenue::Museum);
    SetUICamera(true);
}

void UI_MuseumUpgrade::Enter() {
    PlayPopUpAnimation(Find("mainPanel"));
    // The row is that of the level being left, not the one being reached: at level 4 the row for 4
    // is read, and the title shows its Key plus one, 5.
    levelUpDate = &Table<LevelUpConfigDatabase>().Require(Module<PlayerModule>().AccountLvl());
    IsLevel = true;
    Reset();
}

void UI_MuseumUpgrade::Reset() {
    GoidTest->SetText(GameModuleManager::CountToKorM(levelUpDate->ItemType.at(kGold)));
    jewelText->SetText(std::to_string(levelUpDate->ItemType.at(kDiamonds)));
    LevelText->SetText(fmt::format("{}级", levelUpDate->Key + 1));
    if (levelUpDate->UnlockType == kVisitorKind) ShowVisitor();
    if (levelUpDate->UnlockType == kMap) ShowMap();
    if (levelUpDate->UnlockType == kNothing) {
        ArrangeFor(kNothing);
        NameText->SetText("");
    }
    TimerManager::Instance().CreateDelayTimer(kSecondsBeforeTaps, WhileAlive([this] { IsClick = true; }));
}

void UI_MuseumUpgrade::ShowVisitor() {
    ArrangeFor(kVisitorKind);
    const CustomerConfigData& kind = Table<CustomerConfigDatabase>().Require(levelUpDate->UnlockCustomer);
    std::string skin = kind.icon;
    // Each capital N in the icon name becomes a small one, so "N3" would load as "n3". The change
    // is made on a copy, and the table row keeps its own spelling.
    std::ranges::replace(skin, 'N', 'n');
    // at() throws when Index lies beyond the list, so visitorRigs needs an entry for each visitor
    // kind that a level can unlock.
    visitor->Load(visitorRigs.at(static_cast<std::size_t>(kind.Index)), skin);
    visitor->Play("huanhua", true);
    NameText->SetText(kind.name);
}

void UI_MuseumUpgrade::ShowMap() {
    ArrangeFor(kMap);
    NameText->SetText(Table<MapControlConfigDatabase>().Require(levelUpDate->UnlockMap).Name);
    // Maps count from 1 and pictures from 0, and the pictures repeat after four: map 1 takes
    // picture 0, map 4 picture 3 and map 5 picture 0 again. The same number selects the child
    // shown under mapImage.
    const int picture = (levelUpDate->UnlockMap - 1) % kMaps;
    mapImage->SetSprite(sprites.at(static_cast<std::size_t>(picture)));
    ShowOnlyChild(mapImage->Object(), picture);
}

void UI_MuseumUpgrade::ArrangeFor(int unlockType) {
    const bool unlocks = unlockType != kNothing;
    // Without an unlock the panel sits 100 units lower, as the background and the unlock part are
    // hidden.
    panrt->SetOffset({0, unlocks ? 0 : -kDropWithoutUnlock, 0});
    bg->SetActive(unlocks);
    jiesuoGame->SetActive(unlocks);
    visitor->Object().SetActive(unlockType == kVisitorKind);
    mapImage->Object().SetActive(unlockType == kMap);
}

void UI_MuseumUpgrade::blackbgOnClick() {
    if (!IsClick || !IsLevel) return;
    // Cleared before anything is paid, so a second tap returns at the test above and cannot grant
    // the level twice.
    IsLevel = false;
    GrantUnlock();
    PlayerModule& player = Module<PlayerModule>();
    player.SetGold(player.Gold() + levelUpDate->ItemType.at(kGold));
    player.SetDiamond(player.Diamond() + levelUpDate->ItemType.at(kDiamonds));
    // The stand is saved first: a game that ends in between can repeat the level, but could never get its stand.
    TreasureManager::Instance().UnlickTable(player.AccountLvl() + 1);
    // Must stay below the stand's call: both add one to the level as it was. Raised first, from 4
    // to 5, the level would make that call ask for 6.
    player.SetAccountLvl(player.AccountLvl() + 1);
    player.addAchieve(eAchieveType::Level_N, 1);
    // Sent once both sums are set, so a listener that reads them gets the new amounts.
    UIManager::Instance().SendUIEvent(GameEvent::UPDATE_MONEY_BAR);
    UIManager::Instance().CloseUI(Layer());
}

void UI_MuseumUpgrade::GrantUnlock() const {
    PlayerModule& player = Module<PlayerModule>();
    if (levelUpDate->UnlockType == kVisitorKind) player.UnlockTheCustomer(levelUpDate->UnlockCustomer, false);
    if (levelUpDate->UnlockType == kMap) {
        // The map level goes up by one step whatever UnlockMap says, and stops at 4.
        player.SetMapLevel(std::min(player.GetMapLevel() + 1, kMaps));
        GameManager::Instance().EnterNewGame(Lesson::kNewMap);
    }
}
