#pragma once

#include <fmt/core.h>

#include "engine/scene/layout/ComponentCatalog.h"
#include "engine/services/AtomicFile.h"
#include "framework/time/TimeDifferenceManager.h"
#include "framework/ui/UIManager.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/PlayerStoreData.h"
#include "museum/treasure/TreasureManager.h"
#include "support/Backpack.h"
#include "support/TestWorld.h"

/// A panel that notes the events that the stores send.
class EventRecorder final : public UIBase {
public:
    EventTable CtorEvent() override {
        using enum GameEvent;
        EventTable table;
        for (const GameEvent event : {UPDATE_MONEY_BAR, UPDATE_MAIN_HIRE, UPDATE_HIRE_GUEST_BUTTON_STATE,
                                      UPDATE_MAIN_PRICE_EQUIP, REFRESH_MAIN_REDPOINT}) {
            table[event] = [this, event](const Args&) { events.push_back(event); };
        }
        return table;
    }

    std::vector<GameEvent> events;
};

/// The three owners of save files, without scenes or panels around them.
class StoresTest : public testing::Test {
protected:
    /// Starts them, or starts them again as after a crash: nothing is saved on the way out.
    void Start() {
        world.Restart();
        Seam<PlayerAccount>::Connect([] { return &Player(); });
        GameModuleManager::Instance().Init<PlayerModule, FigureModule>();
        TimeDifferenceManager::Instance().Init();
        Treasures().Init();
    }

    void Run(float seconds) {
        for (long frame = std::lround(seconds / TestWorld::kFrame); frame > 0; --frame) {
            world.Step();
            GameModuleManager::Instance().MainUpdate();
        }
    }

    /// Gives a table these rows from the next start on.
    void SetTable(std::string_view name, const std::vector<std::string>& rows) {
        std::string text = "notes\r\ntypes\r\nnames\r\n";
        for (const std::string& row : rows) text += row + "\r\n";
        world.assets.files[fmt::format("Config/{}Config.csv", name)] = text;
    }

    template <class Root>
    Root Saved() const {
        return DecodeSave<Root>(ReadWholeFile(world.folder.Path() / Root::kFileName).value());
    }

    template <class Root>
    void Store(const Root& root) const {
        WriteFileAtomically(world.folder.Path() / Root::kFileName, EncodeSave(root));
    }

    /// The events that are sent from now on.
    const std::vector<GameEvent>& RecordEvents() {
        ComponentCatalog::Instance().Add<EventRecorder>();
        world.assets.files["layouts/UI/EventRecorder.xml"] = R"(<Panel component="EventRecorder"/>)";
        return UIManager::Instance().OpenUI<EventRecorder>().events;
    }

    static PlayerModule& Player() { return Module<PlayerModule>(); }
    static FigureModule& Figures() { return Module<FigureModule>(); }
    static TreasureManager& Treasures() { return TreasureManager::Instance(); }

    TestWorld world;
};
