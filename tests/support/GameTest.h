#pragma once

#include "config/ConfigDataManager.h"
#include "config/SettingTables.h"
#include "engine/services/Preferences.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/gifts/UI_OffLineReward.h"
#include "playtest/Playtest.h"
#include "support/Backpack.h"
#include "support/Playing.h"
#include "support/Testing.h"

/// A new game that stands on the main screen, with the tutorial behind it.
class GameTest : public testing::Test {
protected:
    explicit GameTest(PlaytestOptions options = {}) : game(WithAssets(std::move(options))) {
        SkipTutorial();
        EnterMuseum(game);
    }

    /// Quits, lets time pass, and starts again as far as the main screen, without an offline reward.
    void Restart(TimeSpan away = {}) {
        game.Restart(away);
        *UI_OffLineReward::wasOffered = true;
        EnterMuseum(game);
    }

    static PlayerModule& Player() { return Module<PlayerModule>(); }
    static TreasureManager& Treasures() { return TreasureManager::Instance(); }
    static UIManager& Panels() { return UIManager::Instance(); }

    /// Files put here replace the baked ones; tables are read again at the next restart.
    TestAssets assets;
    Playtest game;

private:
    PlaytestOptions WithAssets(PlaytestOptions options) const {
        options.assets = &assets;
        return options;
    }
};
