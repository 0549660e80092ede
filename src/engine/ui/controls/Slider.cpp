/*
 * Keeps a number between 0 and its maximum and mirrors it in a bar's fill and a handle's anchor. A
 * press or drag goes through `Follow` to `SetValue`, which raises `onChanged`; `OnCreated` clamps
 * the loaded value silently.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"

void Slider::Describe(Bindings<Slider>& bind) {
    bind.Base<Control>();
    bind.Needs<Image>();
    bind.Field("bar", &Slider::bar);
    bind.Field("handle", &Slider::handle);
    bind.Field("value", &Slider::value);
    bind.Field("max", &Slider::maxValue);
    bind.Event("onChanged", &Slider::onChanged);
}

void Slider::OnCreated() {
    value = std::min(std::max(0.0F, value), maxValue);
    ShowValue();
}

bool Slider::Takes(Gesture gesture) const {
    return handle && (gesture == Gesture::Press || gesture == Gesture::Drag);
}

void Slider::SetValue(float wanted) {
    const float before = std::exchange(value, std::min(std::max(0.0F, wanted), maxValue));
    ShowValue();
    if (value != before) onChanged(value);
}

void Slider::Follow(const PointerEvent& event) {
    const Rect track = handle->Parent()->WorldRect();
    // A track from 100 to 300 with a maximum of 10 turns a point at 150 into 2.5; a point off the
    // track is clamped by `SetValue`.
    if (IsInteractable() && track.Size().x > 0) SetValue((event.point.x - track.min.x) / track.Size().x * maxValue);
}

void Slider::ShowValue() {
    const float share = maxValue > 0 ? value / maxValue : 0;
    if (bar) bar->SetFill(share);
    if (handle) handle->SetAnchor({share, 0.5F});
}
