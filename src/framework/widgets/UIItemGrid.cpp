/*
 * Lays records out in slots and tracks the selected one. New data triggers a refresh, which makes
 * missing slots, hides surplus ones, fills the rest and, if asked, selects again by index. Clicks
 * and presses from the slots change the selection first and then raise the signals, so listeners
 * see the new state. Without a template no slots are made.
 */
#include "framework/widgets/UIItemGrid.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/scene/Bindings.h"

namespace {

constexpr float kHeightBeforeData = 100;

}  // namespace

void UIItemGrid::Describe(Bindings<UIItemGrid>& bind) {
    bind.Field("m_template", &UIItemGrid::m_template);
    bind.Field("mRtMover", &UIItemGrid::mRtMover);
    bind.Field("mAutoSelect", &UIItemGrid::mAutoSelect);
    bind.Custom("maxPerLine", [](UIItemGrid& self, const LayoutValue& value) {
        Read(value, self.maxPerLine);
        if (self.maxPerLine < 1) Fail("maxPerLine must be at least 1");
    });
}

void UIItemGrid::OnCreated() {
    if (!m_template) return;
    cellWidth = m_template->Object().Size().x;
    cellHeight = m_template->Object().Size().y;
    const float laidOutWidth = Object().Size().x;
    const float width = cellWidth * maxPerLine;
    Object().SetSize({width, kHeightBeforeData});
    // Centres the grid in its laid-out width: 500 wide with three cells of 100 shifts it by 100.
    Object().SetLocalPosition({(laidOutWidth - width) * 0.5F, Object().LocalPosition().y, 0});
}

void UIItemGrid::SetDataProvider(DataList dataList) {
    mDataList = std::move(dataList);
    RefreshSlots(static_cast<int>(mDataList.size()));
}

void UIItemGrid::RefreshSlots(int targetCount) {
    if (!m_template) return;
    const int dataCount = static_cast<int>(mDataList.size());
    // Slots left from a longer list are visited too, so that they get hidden.
    const int slotCount = std::max(targetCount, static_cast<int>(mItemSlotList.size()));
    for (int i = 0; i < slotCount; ++i) {
        UIItemSlot& slot = SlotAt(i);
        slot.nIndex = i;
        slot.Object().SetActive(i < targetCount);
        if (i >= targetCount) continue;
        // With three per line, slot 7 lands in row 2, column 1; y falls as rows go down.
        const int row = i / maxPerLine;
        slot.Object().SetLocalPosition({cellWidth * (i % maxPerLine), -cellHeight * row, 0});
        slot.SetItemData(i < std::ssize(mDataList) ? mDataList[i] : nullptr);
        slot.Dirty(true);
    }
    // Height follows the records, not targetCount, so slots without a record add no rows.
    const int rows = (dataCount + maxPerLine - 1) / maxPerLine;
    Object().SetSize({cellWidth * maxPerLine, cellHeight * rows});

    if (mAutoSelect && targetCount > 0 && mSelectIndex != -1) {
        // A shorter list pulls the selection back to its last slot: index 6 among 4 becomes 3. The
        // signals are raised again at every such refresh.
        mSelectIndex = std::min(mSelectIndex, targetCount - 1);
        SelectItemSlot(mItemSlotList[mSelectIndex].Get());
    }
}

UIItemSlot& UIItemGrid::SlotAt(int index) {
    if (index < std::ssize(mItemSlotList)) return *mItemSlotList[index];
    const SceneObject& original = m_template->Object();
    // The template itself serves as slot 0. New slots are appended, so indices must be asked for
    // in ascending order.
    UIItemSlot& slot = index == 0 ? *m_template : original.Copy(original.Parent()).Get<UIItemSlot>();
    if (index > 0) slot.Object().name = fmt::format("{}({})", original.name, index);
    // A copy can carry the template's selected look, so it is cleared.
    slot.ResetItem();
    mItemSlotList.emplace_back(slot);
    return slot;
}

void UIItemGrid::SetSelectItem(UIItemSlot* slot) {
    // A slot that refuses selection leaves the old one in place.
    if ((slot && !slot->CanSelect()) || mSelect == slot) return;
    if (mSelect) mSelect->SetIsSelected(false);
    mSelect = slot;
    if (slot) slot->SetIsSelected(true);
    mSelectIndex = slot ? slot->nIndex : -1;
}

void UIItemGrid::SetAutoSelect(bool on) {
    // Reset by hand, because SetSelectItem returns early when no slot is selected.
    mSelectIndex = -1;
    mAutoSelect = on;
    SetSelectItem(nullptr);
}

void UIItemGrid::SelectItemSlot(UIItemSlot* selectItem) {
    UIItemSlot* old = SelectItem();
    SetSelectItem(selectItem);
    // The selection is read back, since the slot asked for may have refused.
    _OnSelectChange(SelectItem(), old);
    _OnSelect(SelectItem());
}

void UIItemGrid::SelectItemSlot(int itemSlot) {
    for (UIItemSlot* slot : Object().AllBelow<UIItemSlot>()) {
        if (slot->Object().IsActive() && slot->CanSelect() && slot->nIndex == itemSlot) return SelectItemSlot(slot);
    }
}

void UIItemGrid::PressDownItemSlot(UIItemSlot* selectItem) {
    SetSelectItem(selectItem);
    if (!_OnPressDown) return;
    _OnPressDown(SelectItem());
    if (!mRtMover || !selectItem) return;
    const Vec2 half = selectItem->Object().Size() * 0.5F;
    mRtMover->SetPosition(selectItem->Object().Position());
    // From the slot's top left corner to its centre: a slot of 100 by 80 moves it by 50 and -40.
    mRtMover->SetLocalPosition(mRtMover->LocalPosition() + Vec3{half.x, -half.y, 0});
}

void UIItemGrid::PressUpItemSlot(UIItemSlot* selectItem) {
    UIItemSlot* old = SelectItem();
    SetSelectItem(selectItem);
    if (!_OnPressUp) return;
    _OnPressUp(SelectItem(), old);
    if (mRtMover) mRtMover->Hide();
}

void UIItemGrid::PressUpOut(SceneObject* inObj) {
    if (!_OnReleaseOut) return;
    // The selection stays as it was, and inObj is null if nothing was hit.
    _OnReleaseOut(SelectItem(), inObj);
    if (mRtMover) mRtMover->Hide();
}
