/*
 * Scales the button's contents down on a press and back on release or when the pointer leaves,
 * after the base button has handled the event.
 */
#include "framework/widgets/MyButton.h"

#include "engine/scene/Bindings.h"

namespace {

constexpr float kPressedScale = 0.8F;

}  // namespace

void MyButton::Describe(Bindings<MyButton>& bind) {
    bind.Base<Button>();
}

void MyButton::OnStart() {
    Object().ForEach([this](SceneObject& object) {
        // Objects hidden at the start are not collected, so they never shrink.
        if (object.IsVisible()) childTrans.emplace_back(object);
    });
}

void MyButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    SetShrunk(transition == Transition::SpriteSwap && IsInteractable());
}

void MyButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    SetShrunk(false);
}

void MyButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    SetShrunk(false);
}

void MyButton::SetShrunk(bool on) {
    // Leaving without a press stops here and touches no scale.
    if (std::exchange(shrunk, on) == on) return;
    for (const Ref<SceneObject>& child : childTrans) {
        if (child && child->name != Object().name) child->SetScale(on ? kPressedScale : 1);
    }
}
