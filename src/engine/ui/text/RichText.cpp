/*
 * Splits tagged UTF-8 into characters and a parallel list of their colours. At each position
 * `Parse` first lets `TakeTag` consume a tag, and otherwise takes one character in the colour on
 * top of the stack, so closing a tag brings back the enclosing colour.
 */
#include "engine/ui/text/RichText.h"

#include "engine/core/Strings.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes a tag off the front of the text and applies it to the stack of open colours, if a tag stands there.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    constexpr std::string_view kColorTag = "color=";
    if (text.front() != '<') return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const std::string_view tag = text.substr(1, end - 1);
    if (tag.starts_with(kColorTag)) {
        const std::optional<Color> color = Color::Parse(tag.substr(kColorTag.size()));
        // The text is still untouched here, so a tag with an unreadable colour is shown as
        // written.
        if (!color) return false;
        open.push_back(*color);
    } else if (tag == "/color") {
        // A closing tag with nothing open is still removed from the text.
        if (!open.empty()) open.pop_back();
    } else if (tag != "b" && tag != "/b") {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    RichText rich;
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeTag(text, open)) continue;
        const char32_t character = TakeUtf8Character(text).value_or(kReplacement);
        // Dropped so that a Windows line ending counts as one line break.
        if (character == '\r') continue;
        rich.characters.push_back(character == '\t' ? U' ' : character);
        rich.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
    return rich;
}
