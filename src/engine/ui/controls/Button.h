#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Control.h"

/// A control that acts when it is pressed and released. In a layout it brings an `Image` along.
class Button : public Control {
public:
    static void Describe(Bindings<Button>& bind);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
};
