/*
 * Turns pointer events on an object into callbacks that receive that object. Events reach the
 * `PointerEvent` overrides, which fire the matching signal with the listener's own object; the
 * overloads taking a `SceneObject` fire the same signals for whichever object the caller names.
 * Callbacks come from the `RegOn` methods, from adding to a signal directly, or from a layout
 * through `Describe`. The signals also steer event routing, because `Takes` looks at which of them
 * are filled.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

/// Makes any object of the interface answer to the pointer, by turning its events into callbacks that are given the
/// object. `RegOnClick` and its like replace what is there; `onClick.Add` adds to it.
class UUIEventListener final : public Component, public PointerHandler {
public:
    using VoidDelegate = Signal<SceneObject&>;
    /// The object, whether the pointer is dragging, and how far it moved in x and y.
    using VoidDragDelegate = Signal<SceneObject&, bool, float, float>;

    static void Describe(Bindings<UUIEventListener>& bind);

    /// The object's listener, added if it has none.
    static UUIEventListener& Get(SceneObject& go);

    // Worked out afresh on each call, so adding a callback later can make the listener claim a
    // gesture that it passed over before.
    bool Takes(Gesture gesture) const override;
    void OnPointerClick(const PointerEvent&) override { onClick(Object()); }
    void OnPointerDown(const PointerEvent&) override { onDown(Object()); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(Object()); }
    void OnPointerExit(const PointerEvent&) override { onExit(Object()); }
    void OnPointerUp(const PointerEvent&) override { onUp(Object()); }
    void OnSelect(const PointerEvent&) override { onSelect(Object()); }
    // From here on some event names differ from their signals: `OnUpdateSelected` fires
    // `onUpdateSelect`, `OnEndDrag` fires `onDragEnd`, and `OnBeginDrag` fires `onDragBegin`.
    void OnUpdateSelected(const PointerEvent&) override { onUpdateSelect(Object()); }
    void OnDeselect(const PointerEvent&) override { onDeSelect(Object()); }
    void OnEndDrag(const PointerEvent&) override { onDragEnd(Object()); }
    void OnBeginDrag(const PointerEvent&) override { onDragBegin(Object()); }
    void OnDrop(const PointerEvent&) override { onDrop(Object()); }
    void OnScroll(const PointerEvent&) override { onScroll(Object()); }
    void OnMove(const PointerEvent&) override { onMove(Object()); }
    // The one event whose details reach the callback; the other overrides drop the `PointerEvent`
    // and pass on only the object.
    void OnDrag(const PointerEvent& event) override { onDrag(Object(), event.dragging, event.delta.x, event.delta.y); }

    // The same events, raised by code in the name of any object.
    void OnPointerClick(SceneObject& go) const { onClick(go); }
    void OnPointerDown(SceneObject& go) const { onDown(go); }
    void OnPointerEnter(SceneObject& go) const { onEnter(go); }
    void OnPointerExit(SceneObject& go) const { onExit(go); }
    void OnPointerUp(SceneObject& go) const { onUp(go); }
    void OnSelect(SceneObject& go) const { onSelect(go); }
    void OnUpdateSelected(SceneObject& go) const { onUpdateSelect(go); }
    void OnDeselect(SceneObject& go) const { onDeSelect(go); }
    void OnEndDrag(SceneObject& go) const { onDragEnd(go); }
    void OnBeginDrag(SceneObject& go) const { onDragBegin(go); }
    void OnDrop(SceneObject& go) const { onDrop(go); }
    void OnScroll(SceneObject& go) const { onScroll(go); }
    void OnMove(SceneObject& go) const { onMove(go); }
    // The caller supplies the drag state and movement itself, since there is no `PointerEvent` to
    // read them from.
    void OnDrag(SceneObject& go, bool isDrag, float detal_x, float detal_y) const {
        onDrag(go, isDrag, detal_x, detal_y);
    }

    // `Set` also discards click handlers that a layout added through `Describe`, so use
    // `onClick.Add` where those must survive.
    void RegOnClick(VoidDelegate::Action action) { onClick.Set(std::move(action)); }
    void RegOnDown(VoidDelegate::Action action) { onDown.Set(std::move(action)); }
    void RegOnEnter(VoidDelegate::Action action) { onEnter.Set(std::move(action)); }
    void RegOnExit(VoidDelegate::Action action) { onExit.Set(std::move(action)); }
    void RegOnUp(VoidDelegate::Action action) { onUp.Set(std::move(action)); }
    void RegOnSelect(VoidDelegate::Action action) { onSelect.Set(std::move(action)); }
    void RegOnUpdateSelected(VoidDelegate::Action action) { onUpdateSelect.Set(std::move(action)); }
    void RegOnDeselect(VoidDelegate::Action action) { onDeSelect.Set(std::move(action)); }
    void RegOnEndDrag(VoidDelegate::Action action) { onDragEnd.Set(std::move(action)); }
    void RegOnBeginDrag(VoidDelegate::Action action) { onDragBegin.Set(std::move(action)); }
    void RegOnDrop(VoidDelegate::Action action) { onDrop.Set(std::move(action)); }
    void RegOnScroll(VoidDelegate::Action action) { onScroll.Set(std::move(action)); }
    void RegOnMove(VoidDelegate::Action action) { onMove.Set(std::move(action)); }
    // Takes an action with four arguments, unlike the other `RegOn` methods: the object, the drag
    // state, and the movement in x and y.
    void RegOnDrag(VoidDragDelegate::Action action) { onDrag.Set(std::move(action)); }

    // Of these signals, a layout can fill only `onClick`, `onDown` and `onUp`.
    VoidDelegate onClick;
    VoidDelegate onDown;
    // Entering and leaving have no part in `Takes`, so filling these two signals claims no
    // gesture.
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    // A callback on any of `onSelect`, `onUpdateSelect`, `onDeSelect` or `onMove` is enough to
    // claim the select gesture.
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onDeSelect;
    VoidDelegate onDragEnd;
    VoidDelegate onDragBegin;
    // Dropping is claimed apart from dragging: an object that only receives drops needs this
    // signal and none of the drag ones.
    VoidDelegate onDrop;
    VoidDelegate onScroll;
    VoidDelegate onMove;
    // Counts towards the drag gesture together with `onDragBegin` and `onDragEnd`, though its
    // callbacks have a different signature.
    VoidDragDelegate onDrag;
};
