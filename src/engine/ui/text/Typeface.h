#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/scene/Singleton.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"

/// The fonts and the glyph cache that all texts share. Each is made when it is first needed.
class Typeface final : public Singleton<Typeface> {
public:
    /// The font that suits the chosen language.
    const Font& CurrentFont();

    /// True for UTF-8 text that either font can draw without an empty box, whichever language is chosen.
    bool CanDraw(std::string_view text);

    GlyphCache& Glyphs(float pixelDensity);

    void StartFrame();

private:
    const Font& FontFor(Font::Script script);

    std::array<std::optional<Font>, 2> fonts;
    std::optional<GlyphCache> glyphs;
};
