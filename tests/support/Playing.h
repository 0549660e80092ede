#pragma once

#include "config/ConfigDataManager.h"
#include "config/SettingTables.h"
#include "engine/services/Preferences.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/halls/ExhibitionManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"
#include "playtest/Playtest.h"

/// Runs a game that is starting through its splash and loading screen.
inline void EnterMuseum(Playtest& game) {
    game.Until("UI_Loading");
    game.Gone("UI_Loading");
}

/// Marks every step of the tutorial as done; call it before the museum is entered.
inline void SkipTutorial() {
    for (const GuideConfigData* step : Table<GuideConfigDatabase>().FindAll()) {
        if (step->needSaveData == 1) Module<PlayerModule>().SaveGuideData(step->ID);
    }
    Preferences::Instance().SetInt("IsFirstGuide", 1);
    Preferences::Instance().SetInt("IsFirstWaJue", 1);
}

/// Puts the museum at its top level, so that no level-up panel opens by itself as influence is won.
inline void SkipLevelUps() {
    auto& player = Module<PlayerModule>();
    while (player.canLvlUpgrade()) player.SetAccountLvl(player.AccountLvl() + 1);
}

/// Opens and equips all three halls of the museum on show, and lets in more visitors than they can hold.
inline void CrowdMuseum() {
    auto& player = Module<PlayerModule>();
    while (player.GetEquipmentLevel() < player.GetExhibitionDataListCount()) ExhibitionManager::Instance().LevelUp();
    player.UnlockTable(2);
    player.UnlockTable(3);
    for (const int kind : {2001, 3001, 4001, 5001}) player.UnlockTheCustomer(kind, false);
    GameManager::Instance().SetRefreshTime(0.4F);
}
