/*
 * Switches the museum into build mode on entry and back on exit, and points a finger at an empty
 * stand. Both directions go through SetBuildMode, so whatever is switched on there is also undone
 * there.
 */
#include "panels/building/UI_Building.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Tutorial.h"
#include "museum/halls/BuildingManager.h"
#include "museum/scene/GameManager.h"
#include "museum/treasure/TreasureManager.h"
#include "panels/building/UI_BuildSuccess.h"

namespace {

constexpr int kTapTheStandStep = 12;

}  // namespace

void UI_Building::Describe(Bindings<UI_Building>& bind) {
    bind.Field("SpintFiger", &UI_Building::SpintFiger);
    bind.Handler("OutUI", &UI_Building::OutUI);
}

void UI_Building::Init() {
    SetLayer(LayerMenue::UI);
    SetUICamera(true);
}

void UI_Building::Enter() {
    SetBuildMode(true);
    ShowNoneTable();
}

void UI_Building::ShowNoneTable() const {
    // Hidden first, so that the early return below leaves no finger from an earlier call.
    HineNoneTable();
    BuildingManager& stands = BuildingManager::Instance();
    const Vec3 emptyStand = stands.IsShowNoneTable();
    // An x of 0 stands for no empty stand.
    if (emptyStand.x == 0 || !stands.IsCanFangZhiTreasure()) return;
    SpintFiger->SetOffset(emptyStand);
    SpintFiger->Show();
    SpintFiger->Get<Rig>().Play("animation", true);
}

void UI_Building::OutUI() {
    UIManager& panels = UIManager::Instance();
    if (panels.GetResUI<UI_BuildSuccess>()) return;
    PlaySound(Click::kClose);
    // At this step the tap still sounds but the panel stays; with the result card up it is ignored
    // in silence.
    if (const Tutorial* tutorial = Tutorial::Open(); tutorial && tutorial->GetmGuideId() == kTapTheStandStep) return;
    RestoreMuseum();
    HineNoneTable();
    panels.CloseUI(LayerMenue::UI);
    panels.OpenUI("UI_Main");
}

bool UI_Building::IsExhibitHintHidden() {
    const Tutorial* tutorial = Tutorial::Open();
    return !tutorial || !tutorial->IsShow();
}

// The guests and the stand lock take the opposite of `on`: build mode sends the guests away and
// unlocks the stands.
void UI_Building::SetBuildMode(bool on) {
    TreasureManager::Instance().CanOnClickExpend = on;
    GameManager::Instance().ActiveGuests(!on);
    World::Current().Find("Map/Maskbg").SetActive(on);
    BuildingManager::Instance().IsLockTable(!on);
}
