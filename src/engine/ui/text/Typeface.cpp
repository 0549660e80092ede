/*
 * Makes each font and the single glyph cache when first asked for, then keeps handing out
 * references to those same objects. Every language but traditional Chinese gets the simplified
 * font.
 */
#include "engine/ui/text/Typeface.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/services/Localisation.h"

namespace {

constexpr int kPageSide = 2048;
/// Up to this density half a page holds several screens of text.
constexpr float kLowDensity = 1.3F;

}  // namespace

const Font& Typeface::CurrentFont() {
    const bool traditional = Localisation::Instance().Language() == "ChineseTraditional";
    return FontFor(traditional ? Font::Script::Traditional : Font::Script::Simplified);
}

bool Typeface::CanDraw(std::string_view text) {
    const std::optional<std::u32string> characters = Utf8Characters(text);
    const auto drawsAll = [&](Font::Script script) {
        return std::ranges::all_of(*characters, [&](char32_t character) { return FontFor(script).Has(character); });
    };
    // The test of `characters` must come first, as `drawsAll` reads them without checking that the
    // text could be decoded.
    return characters && drawsAll(Font::Script::Simplified) && drawsAll(Font::Script::Traditional);
}

const Font& Typeface::FontFor(Font::Script script) {
    std::optional<Font>& font = fonts[script == Font::Script::Traditional ? 1 : 0];
    if (!font) font.emplace(World::Current().GetAssets(), script);
    return *font;
}

GlyphCache& Typeface::Glyphs(float pixelDensity) {
    // Only the first call's density counts: 1.0 gives 2048 by 1024, 2.0 gives 2048 by 2048, and
    // later calls get that same cache whatever they pass.
    if (!glyphs) glyphs.emplace(kPageSide, pixelDensity <= kLowDensity ? kPageSide / 2 : kPageSide);
    return *glyphs;
}

void Typeface::StartFrame() {
    if (glyphs) glyphs->StartFrame();
}
