/*
 * Builds the catalogue anew whenever the panel is entered: it finds the list, empties it, sorts
 * the exhibits and adds a card for each row. The order matters, since Clear and InitData both use
 * the `Content` that InitComponents finds.
 */
#include "panels/exhibits/UI_UpgradeTreasure.h"

#include "engine/scene/Bindings.h"
#include "framework/resources/AudioManager.h"
#include "framework/widgets/ListRows.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/exhibits/BuildingCardItem.h"

void UI_UpgradeTreasure::Describe(Bindings<UI_UpgradeTreasure>& bind) {
    bind.Handler("CloseBtnOnClick", &UI_UpgradeTreasure::CloseBtnOnClick);
}

void UI_UpgradeTreasure::Init() {
    SetLayer(LayerMenue::Treasure);
    SetUICamera(true);
}

void UI_UpgradeTreasure::Enter() {
    InitComponents();
    Clear();
    InitData();
    PlayPopUpAnimation(Find("BgPanel"));
}

void UI_UpgradeTreasure::CloseBtnOnClick() {
    PlaySound(Click::kClose);
    BackToUI();
}

void UI_UpgradeTreasure::NewEnter() const {
    // The first card is child 1, not child 0. Enter must have filled the list before this is
    // called.
    Content->Child(1).Get<BuildingCardItem>().NewGameOnClick();
}

void UI_UpgradeTreasure::InitComponents() {
    Content = Find("Scroll View/Viewport/Content");
}

void UI_UpgradeTreasure::Clear() {
    ClearRows(*Content);
}

void UI_UpgradeTreasure::InitData() {
    TreasureManager& store = TreasureManager::Instance();
    auto& rows = store.TreasureUpGradeConfigList();
    // `rows` refers to the manager's own list and not to a copy, so the new order remains there.
    store.TreasureSort(rows);
    for (const TreasureUpGradeConfigData* row : rows) {
        AddRow(*Content).Get<BuildingCardItem>().InitConfigData(store.RequireTreasureData(*row), *row);
    }
}
