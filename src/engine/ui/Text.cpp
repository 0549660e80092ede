/*
 * Keeps a text, given directly or by a localisation key, together with a cached layout and mesh.
 * Drawing first brings the text up to the current language, then fits the object if asked, then
 * lays the text out again if its format has changed. The caches are mutable because the const
 * getters refresh them.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/ObjectAttributes.h"
#include "engine/services/Localisation.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextEffect.h"
#include "engine/ui/text/Typeface.h"

namespace {

constexpr float kSmallestShare = 0.6F;

/// The width of the stroke along a glyph's contour; half of it shows.
float DefaultOutlineWidth(float fontSize) {
    // At size 24 the stroke is 5.84 wide, of which 2.92 shows.
    return 0.16F * fontSize + 2;
}

void ReadEdge(const LayoutValue& value, std::optional<Color>& edge) {
    edge = value.text == "none" ? std::nullopt : std::optional(ReadAs<Color>(value));
}

}  // namespace

void Text::Describe(Bindings<Text>& bind) {
    bind.Base<Widget>();
    bind.Property("text", &Text::SetText);
    bind.Property("key", &Text::SetKey);
    bind.Field("size", &Text::fontSize);
    bind.Field("minSize", &Text::minSize);
    bind.Field("shrink", &Text::shrink);
    bind.Field("wrap", &Text::wrap);
    bind.Field("fit", &Text::fit);
    bind.Field("lineSpacing", &Text::lineSpacing);
    bind.Field("outlineWidth", &Text::outlineWidth);
    bind.Field("rimWidth", &Text::rimWidth);
    bind.Field("drop", &Text::drop);
    bind.Custom("align", [](Text& self, const LayoutValue& value) { self.align = ReadRectPoint(value); });
    bind.Custom("outline", [](Text& self, const LayoutValue& value) { ReadEdge(value, self.outline); });
    bind.Custom("rim", [](Text& self, const LayoutValue& value) { ReadEdge(value, self.rim); });
}

const std::string& Text::GetText() const {
    if (const std::string_view chosen = Localisation::Instance().Language(); chosen != language) {
        language = chosen;
        if (!key.empty()) text = Localised(key);
        // The format does not include the words, so it is dropped here to force a new layout.
        layoutFormat.reset();
    }
    return text;
}

void Text::SetText(std::string value) {
    // Cleared before the comparison, so that setting the very same words still stops the text from
    // following the language.
    key.clear();
    if (value == text) return;
    text = std::move(value);
    layoutFormat.reset();
    FitObject();
}

void Text::SetKey(std::string value) {
    SetText(Localised(value));
    // Must come after `SetText`, which clears the key.
    key = std::move(value);
}

TextFormat Text::Format() const {
    const float smallest =
        shrink ? std::min(minSize.value_or(std::ceil(fontSize * kSmallestShare)), fontSize) : fontSize;
    return {Object().Size() * UnitScale(), fontSize, smallest, lineSpacing, align, wrap, wrap && align.x == 0.5F};
}

const TextLayout& Text::Layout() const {
    // Comes before the comparison, because a change of language resets `layoutFormat`.
    const std::string& shown = GetText();
    if (const TextFormat format = Format(); format != layoutFormat) {
        layout = TextLayout::Of(RichText::Parse(shown), Typeface::Instance().CurrentFont(), format);
        layoutFormat = format;
        mesh.Invalidate();
    }
    return layout;
}

Vec2 Text::PreferredSize() const {
    TextFormat format = Format();
    // A side of 0 sets no limit, and a smallest size equal to the full size rules out shrinking.
    // The cached layout stays untouched.
    format.box = {wrap ? format.box.x : 0, 0};
    format.minFontSize = fontSize;
    return TextLayout::Of(RichText::Parse(GetText()), Typeface::Instance().CurrentFont(), format).size / UnitScale();
}

std::u32string Text::MissingCharacters() const {
    std::u32string missing;
    for (const PlacedGlyph& glyph : Layout().glyphs) {
        // A character is listed once for each glyph placed, so it can occur repeatedly.
        if (!Typeface::Instance().CurrentFont().Has(glyph.character)) missing += glyph.character;
    }
    return missing;
}

void Text::FitObject() {
    if (!fit) return;
    const Vec2 preferred = PreferredSize();
    Vec2 size = Object().Size();
    if (!wrap) size.x = preferred.x;
    // A wrapping text sets the height exactly; any other only raises it, so a 30 high line leaves
    // a 40 high object alone.
    if (wrap || size.y < preferred.y) size.y = preferred.y;
    Object().SetSize(size);
}

TextInk Text::Ink(bool greyed) const {
    // Uses the size that the text ended up with after shrinking, so `Layout` has to run first, as
    // it does in `Draw`.
    const float spread = outline ? outlineWidth.value_or(DefaultOutlineWidth(layout.fontSize)) / 2 : 0;
    return {color.WithAlpha(1), outline, rim, spread, spread + rimWidth, drop, greyed};
}

void Text::Draw(Painter& painter) {
    if (!World::Current().GetRenderer() || GetText().empty() || color.a <= 0 || painter.opacity <= 0) return;
    // A missing format means that the words are new or the language changed. This must precede
    // `Layout`, which sets the format again.
    if (!layoutFormat) FitObject();
    const TextLayout& placed = Layout();
    const TextEffect* effect = Object().TryGet<TextEffect>();
    // The text's alpha goes into the opacity here, which is why `Ink` passes the colour with alpha
    // 1.
    painter.opacity *= Clamp01(color.a);
    mesh.Draw(painter, Box().min, placed, Ink(grey || painter.grey), effect && effect->IsRunning() ? effect : nullptr);
}
