/*
 * Answers each press of the pointer with a pooled copy of the click effect. MainUpdate takes a
 * free copy, and showClickEff places and plays it, so quick presses can overlap.
 */
#include "panels/main/TopUI.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

void TopUI::Describe(Bindings<TopUI>& bind) {
    bind.Field("mSkeletonClickTemp", &TopUI::mSkeletonClickTemp);
}

void TopUI::Init() {
    SetLayer(LayerMenue::TOP_UI);
}

void TopUI::Enter() {
    mSkeletonClickTemp->Object().Hide();
    mListSke.HideAll();
}

void TopUI::MainUpdate() {
    World& world = World::Current();
    if (!world.GetInput().WasPointerPressed()) return;
    // Local positions count from the centre: on a 1080 by 1920 screen a press at (540, 960)
    // becomes (0, 0).
    const Vec2 fromCentre = world.GetInput().PointerPosition() - world.ScreenSize() / 2.0F;
    showClickEff(mListSke.Take(*mSkeletonClickTemp, *mSkeletonClickTemp->Object().Parent()), {fromCentre, 0});
}

void TopUI::showClickEff(Rig& inSke, Vec3 inPos) {
    inSke.Object().SetLocalPosition(inPos);
    RigPool::Play(inSke, "bowen");
}
