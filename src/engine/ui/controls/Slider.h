#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Control.h"

/// A value from 0 to a maximum, shown by filling an image from the left. With a handle the player can drag it; without
/// one it is a plain bar that takes no taps. In a layout it brings an `Image` along, for its track.
class Slider final : public Control {
public:
    static void Describe(Bindings<Slider>& bind);

    Slider() { transition = Transition::None; }

    void OnCreated() override;
    bool Takes(Gesture gesture) const override;
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    float Value() const { return value; }
    /// Clamps the value, and raises `onChanged` if that changes it.
    void SetValue(float wanted);
    float MaxValue() const { return maxValue; }

    Signal<float> onChanged;

private:
    void Follow(const PointerEvent& event);
    void ShowValue();

    Ref<Image> bar;
    /// Travels across its parent's rectangle.
    Ref<SceneObject> handle;
    float value = 0;
    float maxValue = 1;
};
