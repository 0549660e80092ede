/*
 * Fills the component catalog, loads the first scene, and answers questions about the running game
 * from the managers and the scene tree.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "app/Main.h"
#include "engine/scene/World.h"
#include "framework/ui/UIManager.h"

void LaunchGame(World& world) {
    ComponentCatalog& catalog = ComponentCatalog::Instance();
    // All four groups must be in before StartScene is loaded, since its StartGame component sets
    // off the start-up.
    RegisterFrameworkComponents(catalog);
    RegisterMuseumComponents(catalog);
    RegisterExploreComponents(catalog);
    RegisterPanelComponents(catalog);
    world.LoadScene("StartScene");
}

std::optional<std::string> StartUpFailure(World& /*world*/) {
    return Main::Instance().Failure();
}

std::vector<std::string> VisiblePanels(World& /*world*/) {
    std::vector<std::string> names;
    // Looks at direct children only, so a visible object deeper inside a panel is not listed.
    for (const SceneObject* panel : UIManager::Instance().Object().Children()) {
        if (panel->IsVisible()) names.push_back(panel->name);
    }
    return names;
}

void OpenPanel(World& /*world*/, const std::string& name) {
    UIManager::Instance().OpenUI(name);
}

int CountVisitors(World& world) {
    const SceneObject* visitors = world.TryFind("ActorManager");
    return visitors ? visitors->ChildCount() : 0;
}
