/*
 * Turns presses and drags on a slot into calls on the parent grid. During a drag the grid's mover
 * is placed under the pointer, and at the end the grid is told which slot, or what else, was hit.
 * A slot whose parent is no grid reports nothing.
 */
#include "framework/widgets/UIItemDragSlot.h"

#include "engine/render/ViewModifiers.h"
#include "engine/scene/Bindings.h"
#include "framework/widgets/UIItemGrid.h"

void UIItemDragSlot::Describe(Bindings<UIItemDragSlot>& bind) {
    bind.Base<UIItemSlot>();
    bind.Handler("OnPressDownItem", &UIItemDragSlot::OnPressDownItem);
    bind.Handler("OnPressUpItem", &UIItemDragSlot::OnPressUpItem);
}

void UIItemDragSlot::OnCreated() {
    UIItemSlot::OnCreated();
    itemCanvasGroup = Object().TryGet<Opacity>();
}

void UIItemDragSlot::OnBeginDrag(const PointerEvent& event) {
    isDraging = true;
    BlockPointer(true);
    Follow(event);
}

void UIItemDragSlot::OnDrag(const PointerEvent& event) {
    BlockPointer(false);
    Follow(event);
}

void UIItemDragSlot::OnEndDrag(const PointerEvent& event) {
    isDraging = false;
    BlockPointer(true);
    const UIItemGrid* grid = ParentGrid();
    // Without a mover the end of a drag is not reported from here.
    if (grid && grid->mRtMover) OnPointerUp(event);
}

void UIItemDragSlot::OnPointerUp(const PointerEvent& event) {
    UIItemGrid* grid = ParentGrid();
    if (!grid) return;
    // The hit may be a part inside a slot, so the search goes upwards.
    if (UIItemSlot* slot = event.hit ? event.hit->FirstAbove<UIItemSlot>() : nullptr) {
        grid->PressUpItemSlot(slot);
    } else {
        grid->PressUpOut(event.hit.Get());
    }
}

void UIItemDragSlot::OnPressDownItem() {
    if (UIItemGrid* grid = ParentGrid()) grid->PressDownItemSlot(this);
}

void UIItemDragSlot::OnPressUpItem() {
    // A release during a drag is left to the drag's end, or the grid could hear of it twice.
    if (UIItemGrid* grid = ParentGrid(); grid && !isDraging) grid->PressUpItemSlot(this);
}

void UIItemDragSlot::BlockPointer(bool block) {
    if (itemCanvasGroup) itemCanvasGroup->takesTaps = block;
}

void UIItemDragSlot::Follow(const PointerEvent& event) {
    const UIItemGrid* grid = ParentGrid();
    // The mover keeps its own depth.
    if (grid && grid->mRtMover) grid->mRtMover->SetPosition({event.point, grid->mRtMover->Position().z});
}
