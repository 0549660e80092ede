/*
 * Shows sprites inside a line of text. `SetText` replaces each sprite tag by an invisible glyph
 * and lists the tags in order. `SpriteGraphic::Draw` later walks the laid-out glyphs and puts the
 * next listed sprite on each invisible one, so both sides must agree on number and order.
 */
#include "framework/text/InlieText.h"

#include <algorithm>
#include <optional>

#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::string_view kTagStart = "<quad name=";
/// An unseen square that keeps a sprite's place in the line.
constexpr std::string_view kPlaceholder = "<color=#00000000>口</color>";
/// The middle of a square glyph from its pen, in ems.
constexpr Vec2 kGlyphMiddle{0.5F, 0.38F};

/// Takes everything up to `end` off the front of `text`.
std::optional<std::string_view> TakeUntil(std::string_view& text, std::string_view end) {
    const std::size_t at = text.find(end);
    if (at == std::string_view::npos) return std::nullopt;
    // Taking " size=" from "ab size=5" returns "ab" and leaves "5". Without a match `text` stays
    // untouched.
    return std::exchange(text, text.substr(at + end.size())).substr(0, at);
}

std::optional<float> TakeNumber(std::string_view& text, std::string_view end) {
    std::string_view number = Trim(TakeUntil(text, end).value_or(""));
    if (number.ends_with('%')) number.remove_suffix(1);
    return ParseNumber<float>(number);
}

/// Reads what follows `kTagStart`, and takes it off `text` only if it is a whole tag.
std::optional<SpriteTagInfor> TakeTag(std::string_view& text) {
    std::string_view rest = text;
    const auto name = TakeUntil(rest, " size=");
    const auto size = TakeNumber(rest, "\u00A0width=");
    const auto width = TakeNumber(rest, "/>");
    // A '>' in the name means that the search ran past the end of this tag into a later one.
    if (!name || name->find('>') != std::string_view::npos || !size || !width) return std::nullopt;
    text = rest;
    // The width is a factor of the height: size 20 and width 1.5 give 30 by 20.
    return SpriteTagInfor{.name = std::string(*name), .size = {*size * *width, *size}};
}

}  // namespace

void InlieText::SetText(const std::string& text) {
    listTagInfor.clear();
    std::string shown;
    std::string_view rest = text;
    while (const auto before = TakeUntil(rest, kTagStart)) {
        // Where the tag starts in the given text, not in the shown one: 3 for "Hi <quad name=".
        const auto index = static_cast<int>(text.size() - rest.size() - kTagStart.size());
        const std::optional<SpriteTagInfor> tag = TakeTag(rest);
        // An incomplete tag stays visible as text, and the search continues right behind its
        // start.
        shown.append(*before).append(tag ? kPlaceholder : kTagStart);
        if (tag) listTagInfor.push_back({tag->name, index, tag->size});
    }
    Object().Get<Text>().SetText(shown.append(rest));
}

void SpriteGraphic::Describe(Bindings<SpriteGraphic>& bind) {
    bind.Base<Drawable>();
    bind.Custom("m_spriteAsset", [](SpriteGraphic& self, const LayoutValue& value) {
        Read(value, self.m_spriteAsset.listSpriteAssetInfor);
    });
}

void SpriteGraphic::Draw(Painter& painter) {
    const InlieText* owner = Object().FirstAbove<InlieText>();
    if (!owner) return;
    const TextLayout& layout = owner->Object().Get<Text>().Layout();
    const auto& sprites = m_spriteAsset.listSpriteAssetInfor;
    auto tag = owner->Tags().begin();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Fully transparent glyphs mark the places, so other text must not use that colour.
        if (glyph.color != Color::Clear() || tag == owner->Tags().end()) continue;
        const auto sprite = std::ranges::find(sprites, tag->name, &Sprite::name);
        const Vec2 middle = owner->Object().LocalRect().min + glyph.pen + kGlyphMiddle * layout.fontSize;
        if (sprite != sprites.end()) painter.DrawStretched(**sprite, Rect::Around(middle, tag->size), color);
        // Advances even when no sprite has the name, so that later tags keep their own places.
        ++tag;
    }
}
