/*
 * Breaks a text into lines, shrinks it until it fits its box, and places each visible glyph.
 * `LineBreaker` holds the break opportunities and advances in ems, so one instance can be asked
 * for lines at any width and font size. `TextLayout::Of` first settles the font size with
 * `Measure`, then optionally evens out the lines at that size, and last walks them to set the
 * pens. `KeepClausesWhole` changes the breaker for good, so the ordinary lines must be found and
 * balanced before it is called.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include <linebreak.h>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace {

/// Keeps rounding from pushing a text out of a box that was made to measure.
constexpr float kSlack = 0.01F;
/// In ems. The font's own space is so narrow that outlines close it up.
constexpr float kSpaceWidth = 0.3F;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\n';
}

float AdvanceOf(char32_t character, const Font& font) {
    if (character == '\n') return 0;
    return character == ' ' ? kSpaceWidth : font.Advance(character);
}

float LimitOf(float side) {
    return side > 0 ? side + kSlack : kNoLimit;
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// In ems, without the blanks at its end.
    float width = 0;
    bool cutsWord = false;
};

/// Finds the lines of one text at any width.
class LineBreaker {
public:
    LineBreaker(const std::u32string& characters, const Font& font)
        : characters(characters), breaks(characters.size()) {
        // The library's tables need setting up once per process, before the first search for
        // breaks.
        [[maybe_unused]] static const bool prepared = (init_linebreak(), true);
        const std::vector<utf32_t> codes(characters.begin(), characters.end());
        if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
        for (const char32_t character : characters) advances.push_back(AdvanceOf(character, font));
    }

    float Advance(std::size_t index) const { return advances[index]; }

    /// From now on lines end only where a Chinese clause does.
    void KeepClausesWhole() {
        constexpr std::u32string_view kClauseEnds = U"，。；：！？…”";
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // This only takes breaks away, those after spaces included. A newline still ends its
            // line, since `LineFrom` looks at the character itself.
            if (kClauseEnds.find(characters[i]) == kClauseEnds.npos) breaks[i] = LINEBREAK_NOBREAK;
        }
    }

    std::vector<Line> Lines(float maxWidth) const {
        std::vector<Line> lines;
        // Each line must end past its beginning, or this would never finish; `LineFrom` takes at
        // least one character however narrow the width.
        for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
            lines.push_back(LineFrom(begin, maxWidth));
        }
        return lines;
    }

private:
    // Remembers the line as it stood at the last allowed break and falls back to it once a visible
    // character crosses the limit. Without such a break it cuts the word before that character.
    // Blanks may hang over the limit, as they never count towards the width.
    Line LineFrom(std::size_t begin, float maxWidth) const {
        Line line{begin, begin};
        std::optional<Line> upToLastBreak;
        float pen = 0;
        for (std::size_t i = begin; i < characters.size(); ++i) {
            pen += advances[i];
            if (!IsBlank(characters[i])) {
                if (pen > maxWidth && i > begin) return upToLastBreak.value_or(Line{begin, i, line.width, true});
                line.width = pen;
            }
            line.end = i + 1;
            if (characters[i] == '\n') break;
            if (breaks[i] == LINEBREAK_ALLOWBREAK) upToLastBreak = line;
        }
        return line;
    }

    const std::u32string& characters;
    std::vector<char> breaks;
    std::vector<float> advances;
};

TextLayout Measure(const std::vector<Line>& lines, float fontSize, const TextFormat& format) {
    TextLayout layout{.fontSize = fontSize, .lineCount = static_cast<int>(lines.size())};
    for (const Line& line : lines) {
        layout.size.x = std::max(layout.size.x, line.width * fontSize);
        layout.overflows |= line.cutsWord;
    }
    // The first line takes one em and each further one the line spacing: three lines at size 20
    // and spacing 1.35 are 20 * (1 + 2 * 1.35) = 74 high.
    if (!lines.empty()) layout.size.y = fontSize * (1 + (layout.lineCount - 1) * format.lineSpacing);
    layout.overflows |= layout.size.x > LimitOf(format.box.x) || layout.size.y > LimitOf(format.box.y);
    return layout;
}

/// The same number of lines at the least width, so that no word is left alone on the last.
std::vector<Line> Balanced(std::vector<Line> lines, const LineBreaker& breaker) {
    // Tries widths one em narrower at a time, and keeps the last result that needs no extra line
    // and cuts no word. `lines` must not be empty, as the widest is looked up first.
    for (float width = std::ranges::max(lines, {}, &Line::width).width - 1; width > 0; --width) {
        std::vector<Line> narrower = breaker.Lines(width);
        if (narrower.size() > lines.size() || std::ranges::any_of(narrower, &Line::cutsWord)) break;
        lines = std::move(narrower);
    }
    return lines;
}

}  // namespace

TextLayout TextLayout::Of(const RichText& text, const Font& font, const TextFormat& format) {
    LineBreaker breaker(text.characters, font);
    std::vector<Line> lines;
    TextLayout layout;
    // Sizes go down by one and end exactly on the minimum: from 24 to 21.5 they are 24, 23, 22 and
    // 21.5. The minimum is accepted even if the text overflows.
    for (float fontSize = format.fontSize;; fontSize = std::max(fontSize - 1, format.minFontSize)) {
        // The breaker measures in ems, so the limit is divided by the font size: a box 240 wide
        // holds about 10 ems at size 24.
        lines = breaker.Lines(format.wrap ? LimitOf(format.box.x) / fontSize : kNoLimit);
        layout = Measure(lines, fontSize, format);
        if (!layout.overflows || fontSize <= format.minFontSize) break;
    }
    if (format.balance && lines.size() > 1) {
        lines = Balanced(std::move(lines), breaker);
        // Chinese may be broken anywhere, but reads better clause by clause, even on one line more.
        breaker.KeepClausesWhole();
        std::vector<Line> clauses = breaker.Lines(LimitOf(format.box.x) / layout.fontSize);
        // Two balanced lines may thus become three whole clauses, but not four, and only if they
        // fit at the size already chosen.
        if (clauses.size() <= lines.size() + 1 && !Measure(clauses, layout.fontSize, format).overflows) {
            lines = Balanced(std::move(clauses), breaker);
        }
        layout = Measure(lines, layout.fontSize, format);
    }

    // The top edge of the text, measured up from the bottom of the box. Text 40 high, centred in a
    // box of 100, has it at (100 - 40) * 0.5 + 40 = 70.
    const float top = (format.box.y - layout.size.y) * format.align.y + layout.size.y;
    Vec2 pen(0, top - Font::kAscent * layout.fontSize);
    for (const Line& line : lines) {
        pen.x = (format.box.x - line.width * layout.fontSize) * format.align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!IsBlank(text.characters[i])) layout.glyphs.push_back({text.characters[i], pen, text.colors[i]});
            // Blanks get no glyph but still move the pen, and so keep the words apart.
            pen.x += breaker.Advance(i) * layout.fontSize;
        }
        pen.y -= format.lineSpacing * layout.fontSize;
    }
    return layout;
}
