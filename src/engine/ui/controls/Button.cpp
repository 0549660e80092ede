/*
 * Turns a pointer click into the `onClick` signal, unless the control is not interactable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"

void Button::Describe(Bindings<Button>& bind) {
    bind.Base<Control>();
    bind.Needs<Image>();
    bind.Event("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}
