/*
 * Ties single keys to shortcuts for trying out the game. Each row of a table pairs a key's name
 * with an action, and RunDeveloperKeys checks every row against the frame's input, so a new
 * shortcut takes only a new row.
 */
#include "app/DeveloperKeys.h"

#include "app/Main.h"
#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/scene/Input.h"
#include "framework/ui/UIManager.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"
#include "museum/treasure/TreasureManager.h"

namespace {

void GiveEveryItem() {
    constexpr int kCount = 8;
    for (const ItemConfigData* item : Table<ItemConfigDatabase>().FindAll()) {
        TreasureManager::Instance().AddKnapsackProp(item->ID, kCount, true);
    }
}

struct DeveloperKey {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*action)();
};

constexpr DeveloperKey kKeys[] = {
    {"Y", [] { GameManager::Instance().CameraMove(); }},
    {"U", [] { UIManager::Instance().OpenUI("UI_StartExplore"); }},
    {"I", [] { Module<PlayerModule>().playerDataAccountExp(10); }},
    {"O", [] { Module<PlayerModule>().UnlockTheCustomer(2001, false); }},
    {"P", [] { Module<PlayerModule>().UnlockTheCustomer(3001, false); }},
    {"T", GiveEveryItem},
    {"R", [] { UIManager::Instance().OpenUI("UI_Guide", {GameManager::Instance().newCount}); }},
    {"E", [] { UIManager::Instance().OpenUI("UI_Ceshi"); }},
    {"Q", [] { Main::Instance().ScreenShot(); }},
    {"M", [] { UIManager::Instance().OpenUI("UI_Task"); }},
};

}  // namespace

void RunDeveloperKeys(const Input& input) {
    // There is no early exit: with Y and U pressed in one frame, both act, in the table's order.
    for (const DeveloperKey& key : kKeys) {
        if (input.WasKeyPressed(key.name)) key.action();
    }
}
