#include "engine/ui/controls/Control.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kPressedBrightness = 0.86F;
/// A pressed sprite has its face drawn this much lower; what lies on it goes along.
constexpr float kSwappedDepth = 6;
constexpr float kPlainDepth = 4;

}  // namespace

void Control::Describe(Bindings<Control>& bind) {
    bind.Choice("transition", &Control::transition, {"none", "tint", "swap", "press"});
    bind.Field("face", &Control::face);
    bind.Field("pressedSprite", &Control::pressedSprite);
    bind.Custom("disabledSprite", [](Control& self, const LayoutValue& value) {
        Read(value, self.disabledSprite);
        self.RefreshFace();
    });
    bind.Field("greyWhenDisabled", &Control::greyWhenDisabled);
    bind.Property("interactable", &Control::SetInteractable);
}

void Control::Modify(ViewState& state) const {
    state.grey |= !interactable && greyWhenDisabled;
    if (!LooksPressed()) return;
    if (transition == Transition::Press) state.nudge.y -= swapped ? kSwappedDepth : kPlainDepth;
    // Darkening is for a press that has no sprite of its own to show it.
    if (!swapped && transition != Transition::SpriteSwap) state.brightness *= kPressedBrightness;
}

void Control::OnPointerDown(const PointerEvent&) {
    // A press counts as inside even if no enter event came before it.
    pointerInside = true;
    SetHeld(true);
}

void Control::OnPointerUp(const PointerEvent&) {
    SetHeld(false);
}

void Control::OnPointerEnter(const PointerEvent&) {
    pointerInside = true;
    RefreshFace();
}

void Control::OnPointerExit(const PointerEvent&) {
    // `held` stays set, so the control looks pressed again when the pointer returns before
    // release.
    pointerInside = false;
    RefreshFace();
}

void Control::SetInteractable(bool on) {
    interactable = on;
    RefreshFace();
}

// What spans the screen is a backdrop, and would bare a strip of it by sinking.
bool Control::LooksPressed() const {
    return held && pointerInside && interactable && transition != Transition::None &&
           Object().Size().x < World::kScreenWidth;
}

const Sprite* Control::PressedSprite(const Image& image) const {
    if (!LooksPressed() || transition == Transition::Tint) return nullptr;
    // A sprite given in the layout wins over one found by name.
    if (pressedSprite || !image.GetSprite()) return pressedSprite;
    // For a sprite "ok" this looks up "ok_pressed"; a null result leaves the plain pressed look.
    return World::Current().FindSprite(image.GetSprite()->name + "_pressed");
}

void Control::SetHeld(bool on) {
    held = on;
    RefreshFace();
}

void Control::RefreshFace() {
    Image* image = face ? face.Get() : Object().TryGet<Image>();
    if (!image) return;
    image->standIn = interactable ? PressedSprite(*image) : disabledSprite;
    swapped = interactable && image->standIn;
    // Raises the sprite by the 6 that `Modify` lowers the view, because the pressed sprite already
    // has its face drawn lower.
    image->standInShift.y = swapped && transition == Transition::Press ? kSwappedDepth : 0;
}
