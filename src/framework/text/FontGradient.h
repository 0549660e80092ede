#pragma once

#include <span>

#include "engine/ui/text/TextEffect.h"

/// Replaces the colour of the text on its object by a blend of two colours, glyph by glyph or over the whole text.
class FontGradient final : public TextEffect {
public:
    enum class Whole { Every, Whole };
    enum class GradientType { TopToDown, DownToTop, LeftToRight, RightToLeft, LeftSlope, RightSlope };

    static void Describe(Bindings<FontGradient>& bind);
    void Apply(std::vector<TextVertex>& vertices) const override;

    Color OneColor = Color::White();
    Color TwoColor = Color::Black();
    Whole m_Whole = Whole::Every;
    GradientType m_GradientType = GradientType::TopToDown;
    /// Vertices that share one blend; six are one glyph.
    int m_Everyword = 6;

private:
    void Blend(std::span<TextVertex> group) const;
    float Share(Vec2 point, const Rect& bounds) const;
};
