/*
 * Keeps a slot's selected state and its look, and passes clicks to the grid, which decides the
 * selection and calls back here.
 */
#include "framework/widgets/UIItemSlot.h"

#include "engine/scene/Bindings.h"
#include "framework/widgets/UIItemGrid.h"

void UIItemSlot::Describe(Bindings<UIItemSlot>& bind) {
    bind.Field("m_SelectOnObj", &UIItemSlot::m_SelectOnObj);
    bind.Field("m_SelectOffObj", &UIItemSlot::m_SelectOffObj);
    bind.Handler("OnClickItem", &UIItemSlot::OnClickItem);
}

void UIItemSlot::OnReset() {
    // The grid numbers its slots from 0, so a negative index means the slot has no place.
    if (nIndex < 0) Object().Hide();
}

void UIItemSlot::SetIsSelected(bool selected) {
    // The hook runs before the flag changes.
    selected ? OnSelected() : UnSelected();
    m_isSelected = selected;
}

void UIItemSlot::ResetItem() {
    UnSelected();
    m_isSelected = false;
}

void UIItemSlot::OnClickItem() {
    if (UIItemGrid* grid = ParentGrid()) grid->SelectItemSlot(this);
}

UIItemGrid* UIItemSlot::ParentGrid() const {
    // Just the direct parent is tried, so a slot nested deeper finds no grid.
    const SceneObject* parent = Object().Parent();
    return parent ? parent->TryGet<UIItemGrid>() : nullptr;
}

void UIItemSlot::ShowSelection(bool selected) {
    if (m_SelectOnObj) m_SelectOnObj->SetActive(selected);
    if (m_SelectOffObj) m_SelectOffObj->SetActive(!selected);
}
