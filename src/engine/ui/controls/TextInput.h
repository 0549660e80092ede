#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/controls/Control.h"

/// One line that the player types into after tapping it. It is shown by the first text below it. In a layout it brings
/// an `Image` along, for its box.
class TextInput final : public Control {
public:
    static void Describe(Bindings<TextInput>& bind);

    TextInput() { transition = Transition::None; }

    void OnCreated() override { ShowValue(); }
    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press || gesture == Gesture::Select; }
    void OnSelect(const PointerEvent&) override { SetEditing(IsInteractable()); }
    void OnDeselect(const PointerEvent&) override { SetEditing(false); }
    void OnHidden() override;
    void OnKeyboard(const InputEvent& input) override;

    const std::string& GetText() const { return value; }
    void SetText(std::string text);

    /// Return was pressed.
    Signal<> onSubmit;

private:
    void SetEditing(bool on);
    void ShowValue();

    std::string value;
    bool editing = false;
};
