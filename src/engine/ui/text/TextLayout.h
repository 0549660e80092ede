#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class Font;
struct RichText;

/// How a text is to be set.
struct TextFormat {
    /// The room for it; a side of 0 sets no limit.
    Vec2 box{0};
    float fontSize = 24;
    /// How far it may shrink to fit the box.
    float minFontSize = 24;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.35F;
    /// Where it sits in the box: (0, 0) at the bottom left, (1, 1) at the top right.
    Vec2 align{0.5F};
    bool wrap = false;
    /// Wrapped lines are made as alike in length as they can be.
    bool balance = false;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    /// On the baseline, measured from the bottom left of the box.
    Vec2 pen;
    std::optional<Color> color;
};

/// A text broken into lines and placed in its box, at the largest size at which it fits.
struct TextLayout {
    /// Blanks and line breaks are left out.
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    int lineCount = 0;
    Vec2 size{0};
    /// Even at its smallest size it leaves the box, or a word had to be cut in two.
    bool overflows = false;

    static TextLayout Of(const RichText& text, const Font& font, const TextFormat& format);
};
