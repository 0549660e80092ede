/*
 * Turns a tap on a stand's collider into the panel for changing its exhibit. OnTapped first checks
 * that stands may answer at all, then finds the stand above this object and its record.
 */
#include "museum/halls/SceneClickCom.h"

#include "engine/core/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Collider.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/halls/BuildingItem.h"
#include "museum/scene/GameManager.h"
#include "museum/treasure/TreasureManager.h"

void SceneClickCom::Describe(Bindings<SceneClickCom>& bind) {
    // OnCreated fetches the collider without a check, so the object must have one.
    bind.Needs<Collider>();
}

void SceneClickCom::OnCreated() {
    Object().Get<Collider>().onRelease.Add(WhileAlive([this] { OnTapped(); }));
}

void SceneClickCom::OnPointerDown(const PointerEvent&) {
    Log::Info("a stand was pressed as part of the interface");
}

void SceneClickCom::OnPointerUp(const PointerEvent&) {
    Log::Info("a stand was released as part of the interface");
}

void SceneClickCom::OnTapped() const {
    UIManager& panels = UIManager::Instance();
    // Build mode is a blocking panel, so this is false just when the stands should answer.
    if (panels.canSceneClick() || !TreasureManager::Instance().CanOnClickExpend) return;
    // Sounds before the stand is examined, so a tap on a closed stand is heard but opens nothing.
    PlaySound(Click::kAction);

    const auto* stand = Object().FirstAbove<BuildingItem>();
    if (!stand) Fail("{} belongs to no stand", Object().Path());
    ShowTableData& record = stand->Record();
    if (record.Unlock == 0) return;
    // The panel gets the address of the stored record, not a copy. The guide is triggered only for
    // an open stand.
    panels.OpenUI("UI_ChangeBuilinding", {&record});
    GameManager::Instance().TriggerGuid();
}
