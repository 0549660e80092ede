#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

/// An invisible rectangle that keeps the pointer from what lies behind it, and may act on a tap.
class TapArea final : public Component, public PointerHandler {
public:
    static void Describe(Bindings<TapArea>& bind);

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press && onClick; }
    void OnPointerClick(const PointerEvent&) override { onClick(); }

    Signal<> onClick;
};
