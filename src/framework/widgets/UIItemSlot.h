#pragma once

#include <memory>

#include "framework/widgets/DirtyNode.h"
#include "framework/widgets/UIItemData.h"

class UIItemGrid;

/// One cell of an item grid. A subclass draws its record in `OnReset`, after calling this one's.
class UIItemSlot : public DirtyNode {
public:
    static void Describe(Bindings<UIItemSlot>& bind);

    void OnCreated() override { ShowSelection(false); }
    void OnReset() override;

    virtual void SetItemData(std::shared_ptr<UIItemData> itemData) { nItemData = std::move(itemData); }
    /// Null when there is no record or it is of another type.
    template <class T>
    T* GetItemData() const {
        return dynamic_cast<T*>(nItemData.get());
    }

    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool selected);
    void ResetItem();

    virtual void UnSelected() { ShowSelection(false); }
    virtual void OnSelected() { ShowSelection(true); }
    virtual bool CanSelect() const { return true; }
    virtual void OnClickItem();

    /// Its place in the grid; -1 while it has none.
    int nIndex = -1;

protected:
    /// The grid on its parent object, or null.
    UIItemGrid* ParentGrid() const;

private:
    void ShowSelection(bool selected);

    Ref<SceneObject> m_SelectOnObj;
    Ref<SceneObject> m_SelectOffObj;
    std::shared_ptr<UIItemData> nItemData;
    bool m_isSelected = false;
};
