#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// A text with its tags taken out: `<color=#RRGGBB>...</color>` colours what it encloses, and `<b>` changes nothing,
/// as the typeface is bold already. Anything else between angle brackets is ordinary text.
struct RichText {
    std::u32string characters;
    /// One for each character; none where the text's own colour applies.
    std::vector<std::optional<Color>> colors;

    /// Reads UTF-8. A damaged byte becomes the replacement character.
    static RichText Parse(std::string_view text);
};
