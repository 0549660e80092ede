#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextMesh.h"

/// Words in their object's rectangle, in a panel or in a scene. They shrink when they do not fit; a side of 0 sets no
/// limit. `<color=#RRGGBB>...</color>` colours a part of them.
class Text final : public Widget {
public:
    static void Describe(Bindings<Text>& bind);

    void OnCreated() override { FitObject(); }
    void Draw(Painter& painter) override;

    /// With its tags.
    const std::string& GetText() const;
    void SetText(std::string value);
    /// Shows a text of the localisation table, and follows changes of the language.
    void SetKey(std::string value);

    /// What it takes up at its full size, in its object's units; a wrapping text keeps to its object's width.
    Vec2 PreferredSize() const;
    /// Even at its smallest it does not fit its rectangle.
    bool Overflows() const { return Layout().overflows; }
    /// The characters that the font cannot show.
    std::u32string MissingCharacters() const;
    const TextLayout& Layout() const;

    float fontSize = 24;
    /// Where it sits in its rectangle, in shares from the bottom left.
    Vec2 align{0.5F};
    bool wrap = false;
    /// The colours of its edge, and of a second edge around that.
    std::optional<Color> outline;
    std::optional<Color> rim;

private:
    TextFormat Format() const;
    TextInk Ink(bool greyed) const;
    void FitObject();

    std::string key;
    bool shrink = true;
    bool fit = false;
    std::optional<float> minSize;
    float lineSpacing = TextFormat{}.lineSpacing;
    std::optional<float> outlineWidth;
    float rimWidth = 2.5F;
    float drop = 2;

    mutable std::string text;
    mutable std::string_view language;
    mutable std::optional<TextFormat> layoutFormat;
    mutable TextLayout layout;
    mutable TextMesh mesh;
};
