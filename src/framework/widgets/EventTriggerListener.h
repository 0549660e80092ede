#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

/// Hands its object's pointer events to callbacks as they are, and tells a double click from a single one.
class EventTriggerListener final : public Component, public PointerHandler {
public:
    using PointDelegate = Signal<const PointerEvent&>;
    using BaseDelegate = PointDelegate;

    /// The object's listener, added if it has none.
    static EventTriggerListener& Get(SceneObject& go);

    bool Takes(Gesture gesture) const override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnSelect(const PointerEvent& event) override { onSelect(event); }
    void OnUpdateSelected(const PointerEvent& event) override { onUpdateSelect(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

    PointDelegate onClick;
    /// Without it a double click is two clicks.
    PointDelegate onDBClick;
    PointDelegate onDown;
    PointDelegate onEnter;
    PointDelegate onExit;
    PointDelegate onUp;
    BaseDelegate onSelect;
    BaseDelegate onUpdateSelect;
    PointDelegate onDrag;
    PointDelegate onEndDrag;

private:
    /// The real time of the last single click; 0 for none.
    double clickTime = 0;
};
