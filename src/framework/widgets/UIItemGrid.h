#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/widgets/UIItemSlot.h"

/// Shows a list of records in rows of slots, which it copies from a template slot and reuses, and keeps one of them
/// selected. The grid, its parent and the template all have their pivot, and the two inner ones their anchor, at the
/// top left.
class UIItemGrid : public DirtyNode {
public:
    using DataList = std::vector<std::shared_ptr<UIItemData>>;

    static void Describe(Bindings<UIItemGrid>& bind);

    void OnCreated() override;

    const DataList& DataProvider() const { return mDataList; }
    void SetDataProvider(DataList dataList);
    virtual void RefreshSlots(int targetCount);
    const std::vector<Ref<UIItemSlot>>& getGridAllSlot() const { return mItemSlotList; }

    UIItemSlot* SelectItem() const { return mSelect.Get(); }
    /// Selects without raising a signal.
    void SetSelectItem(UIItemSlot* slot);
    /// Clears the selection, and says whether one that is made later lasts across refreshes.
    void SetAutoSelect(bool on);
    /// Selects and raises `_OnSelectChange` and `_OnSelect`, even when nothing changed.
    void SelectItemSlot(UIItemSlot* selectItem);
    void SelectItemSlot(int itemSlot);

    void PressDownItemSlot(UIItemSlot* selectItem);
    void PressUpItemSlot(UIItemSlot* selectItem);
    void PressUpOut(SceneObject* inObj);

    /// Each is given the selected slot first; a second slot is the one selected before.
    Signal<UIItemSlot*, UIItemSlot*> _OnSelectChange;
    Signal<UIItemSlot*> _OnSelect;
    Signal<UIItemSlot*> _OnPressDown;
    Signal<UIItemSlot*, UIItemSlot*> _OnPressUp;
    Signal<UIItemSlot*, SceneObject*> _OnReleaseOut;

    /// Follows the pointer while a slot is dragged.
    Ref<SceneObject> mRtMover;

private:
    UIItemSlot& SlotAt(int index);

    Ref<UIItemSlot> m_template;
    int maxPerLine = 1;
    std::vector<Ref<UIItemSlot>> mItemSlotList;
    DataList mDataList;
    Ref<UIItemSlot> mSelect;
    int mSelectIndex = -1;
    bool mAutoSelect = false;
    float cellWidth = 100;
    float cellHeight = 100;
};
