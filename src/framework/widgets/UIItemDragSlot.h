#pragma once

#include "engine/ui/pointer/PointerHandler.h"
#include "framework/widgets/UIItemSlot.h"

class Opacity;

/// A slot that can be dragged onto another. It stays where it is; the grid's mover follows the pointer in its stead.
class UIItemDragSlot : public UIItemSlot, public PointerHandler {
public:
    static void Describe(Bindings<UIItemDragSlot>& bind);

    void OnCreated() override;

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Drag; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Tells the grid what the drag ended over.
    void OnPointerUp(const PointerEvent& event) override;

    virtual void OnPressDownItem();
    virtual void OnPressUpItem();

protected:
    bool IsDragging() const { return isDraging; }

private:
    void BlockPointer(bool block);
    void Follow(const PointerEvent& event);

    Ref<Opacity> itemCanvasGroup;
    bool isDraging = false;
};
