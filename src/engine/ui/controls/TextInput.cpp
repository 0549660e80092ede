/*
 * Edits a string from keyboard events while selected and shows it in a text below, with a caret
 * that is never part of the value. The router's select and deselect events switch editing on and
 * off.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace {

constexpr const char* kCaret = "|";

// Drops UTF-8 continuation bytes first and then the byte they follow, so a two-byte character such
// as é goes whole.
std::string WithoutLastCharacter(std::string text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void TextInput::Describe(Bindings<TextInput>& bind) {
    bind.Base<Control>();
    bind.Needs<Image>();
    bind.Field("text", &TextInput::value);
    bind.Event("onSubmit", &TextInput::onSubmit);
}

void TextInput::OnHidden() {
    Control::OnHidden();
    // Done directly, since a deselect event reaches only running handlers.
    SetEditing(false);
    if (PointerRouter::Instance().Selected() == &Object()) PointerRouter::Instance().Select(nullptr);
}

void TextInput::OnKeyboard(const InputEvent& input) {
    if (!editing) return;
    if (input.kind == InputEvent::Kind::Text) {
        SetText(value + input.text);
    } else if (input.text == "Backspace") {
        SetText(WithoutLastCharacter(value));
    } else if (input.text == "Return") {
        // Deselecting ends the editing before `onSubmit` runs, so its handlers find the caret
        // gone.
        PointerRouter::Instance().Select(nullptr);
        onSubmit();
    }
}

void TextInput::SetText(std::string text) {
    value = std::move(text);
    ShowValue();
}

void TextInput::SetEditing(bool on) {
    editing = on;
    ShowValue();
}

void TextInput::ShowValue() {
    if (Text* label = Object().FirstBelow<Text>()) label->SetText(editing ? value + kCaret : value);
}
