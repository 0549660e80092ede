#include "engine/ui/text/Typeface.h"

#include "engine/scene/World.h"
#include "engine/services/Localisation.h"

namespace {

constexpr int kPageSide = 2048;
/// Up to this density half a page holds several screens of text.
constexpr float kLowDensity = 1.3F;

}  // namespace

const Font& Typeface::CurrentFont() {
    const bool traditional = Localisation::Instance().Language() == "ChineseTraditional";
    std::optional<Font>& font = fonts[traditional ? 1 : 0];
    if (!font)
        font.emplace(World::Current().GetAssets(), traditional ? Font::Script::Traditional : Font::Script::Simplified);
    return *font;
}

GlyphCache& Typeface::Glyphs(float pixelDensity) {
    if (!glyphs) glyphs.emplace(kPageSide, pixelDensity <= kLowDensity ? kPageSide / 2 : kPageSide);
    return *glyphs;
}

void Typeface::StartFrame() {
    if (glyphs) glyphs->StartFrame();
}
