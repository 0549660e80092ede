/*
 * Ends an expedition in one of two forms, chosen by the panel's first argument. Entering switches
 * the matching objects on, shows the winnings and counts the expedition. After a failure a
 * question about a refill can be opened; accepting it closes the panel without a change of scene,
 * while going home leaves the board.
 */
#include "explore/results/UI_ExploreOver.h"

#include "engine/scene/Bindings.h"
#include "explore/board/MapModule.h"
#include "explore/departure/UI_LevelMapSelects.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"

void UI_ExploreOver::Describe(Bindings<UI_ExploreOver>& bind) {
    bind.Handler("OfferRefill", &UI_ExploreOver::OfferRefill);
    bind.Handler("DeclineRefill", &UI_ExploreOver::DeclineRefill);
    bind.Handler("Refill", &UI_ExploreOver::Refill);
    bind.Handler("GoHome", &UI_ExploreOver::GoHome);
}

void UI_ExploreOver::Init() {
    SetLayer(LayerMenue::UI);
    SetUICamera(true);
}

void UI_ExploreOver::Enter() {
    const bool failed = param.At<bool>(0);
    // The question stays hidden until OfferRefill() shows it, even if it was open when the panel
    // was last used.
    Find("AlertUI").Hide();
    // The two groups are exact opposites: with `failed` true these three appear and the next three
    // are hidden.
    for (const char* name : {"addPowerButton", "TitleTxtFailed", "Loss"}) Find(name).SetActive(failed);
    for (const char* name : {"continueButton", "TitleTxtSuccess", "Win"}) Find(name).SetActive(!failed);
    ShowWinnings();

    auto& player = Module<PlayerModule>();
    // Counts one expedition in both the achievements and the tasks, whether it succeeded or
    // failed.
    player.addAchieve(eAchieveType::Expedition_N, 1);
    player.addTask(eTaskType::Expedition_N, 1);
}

void UI_ExploreOver::OfferRefill() {
    PlaySound(Click::kOpen);
    Find("AlertUI").Show();
}

void UI_ExploreOver::DeclineRefill() {
    PlaySound(Click::kClose);
    Find("AlertUI").Hide();
}

void UI_ExploreOver::Refill() {
    auto& map = Module<MapModule>();
    map.ReducePowerByNumber(map.PowerMaxNumber);
    UIManager::Instance().CloseUI(Layer());
    PlaySound(Click::kClose);
}

void UI_ExploreOver::GoHome() {
    PlaySound(Click::kClose);
    // Shares the map selection's own way back, so the player arrives in the museum with the maps
    // on offer.
    UI_LevelMapSelects::ReturnFromExpedition();
}
