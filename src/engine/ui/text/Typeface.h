#pragma once

#include <array>
#include <optional>

#include "engine/scene/Singleton.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"

/// The fonts and the glyph cache that all texts share. Each is made when it is first needed.
class Typeface final : public Singleton<Typeface> {
public:
    /// The font that suits the chosen language.
    const Font& CurrentFont();

    GlyphCache& Glyphs(float pixelDensity);

    void StartFrame();

private:
    std::array<std::optional<Font>, 2> fonts;
    std::optional<GlyphCache> glyphs;
};
