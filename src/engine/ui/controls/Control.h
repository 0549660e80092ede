#pragma once

#include "engine/render/ViewModifiers.h"
#include "engine/ui/pointer/PointerHandler.h"

class Image;
struct Sprite;

/// Something that the player works with a finger. It has a generous touch area, shows when it is pressed, and while it
/// is not interactable turns grey and swallows taps.
class Control : public ViewModifier, public PointerHandler {
public:
    /// How it shows a press.
    enum class Transition {
        None,
        /// Darker.
        Tint,
        /// With `pressedSprite`, or else the sprite's twin "<name>_pressed".
        SpriteSwap,
        /// Lower, and swapped where there is such a sprite or else darker.
        Press,
    };

    static void Describe(Bindings<Control>& bind);

    void OnHidden() override { SetHeld(false); }
    void Modify(ViewState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);

    Transition transition = Transition::Press;

private:
    bool LooksPressed() const;
    const Sprite* PressedSprite(const Image& image) const;
    void SetHeld(bool on);
    void RefreshFace();

    /// The image whose sprite is swapped, when that is not its object's own.
    Ref<Image> face;
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    bool greyWhenDisabled = true;
    bool interactable = true;
    bool held = false;
    bool pointerInside = false;
    bool swapped = false;
};
