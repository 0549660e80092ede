/*
 * Colours text vertices by their place within a group, which is either the whole text or a fixed
 * number of vertices. `Apply` cuts the groups, `Blend` finds each one's bounds, and `Share` turns
 * a position into a blend factor from 0 to 1.
 */
#include "framework/text/FontGradient.h"

#include "engine/scene/Bindings.h"

void FontGradient::Describe(Bindings<FontGradient>& bind) {
    bind.Field("OneColor", &FontGradient::OneColor);
    bind.Field("TwoColor", &FontGradient::TwoColor);
    bind.Choice("m_Whole", &FontGradient::m_Whole, {"Every", "Whole"});
    bind.Choice("m_GradientType", &FontGradient::m_GradientType,
                {"TopToDown", "DownToTop", "LeftToRight", "RightToLeft", "LeftSlope", "RightSlope"});
    bind.Field("m_Everyword", &FontGradient::m_Everyword);
}

void FontGradient::Apply(std::vector<TextVertex>& vertices) const {
    const std::ptrdiff_t size = m_Whole == Whole::Whole ? std::ssize(vertices) : m_Everyword;
    // Covers empty text and a group size below one, with which the loop would never advance.
    if (size < 1) return;
    // An incomplete last group keeps its colours: 14 vertices in sixes give two groups and leave
    // two.
    for (std::ptrdiff_t first = 0; first + size <= std::ssize(vertices); first += size)
        Blend(std::span(vertices).subspan(first, size));
}

void FontGradient::Blend(std::span<TextVertex> group) const {
    Rect bounds{group[0].position, group[0].position};
    for (const TextVertex& vertex : group) bounds = bounds.Including(vertex.position);
    for (TextVertex& vertex : group) vertex.color = Lerp(OneColor, TwoColor, Share(vertex.position, bounds));
}

float FontGradient::Share(Vec2 point, const Rect& bounds) const {
    // A group without extent gets 0 instead of a division by zero.
    const auto ratio = [](float part, float whole) { return whole > 0 ? part / whole : 0; };
    const Vec2 size = bounds.Size();
    const Vec2 fromMin = point - bounds.min;
    const Vec2 fromMax = bounds.max - point;
    switch (m_GradientType) {
        case GradientType::TopToDown: return ratio(fromMax.y, size.y);
        case GradientType::DownToTop: return ratio(fromMin.y, size.y);
        case GradientType::LeftToRight: return ratio(fromMin.x, size.x);
        case GradientType::RightToLeft: return ratio(fromMax.x, size.x);
        // Runs between opposite corners: in a 10 by 10 box the centre gives (5 + 5) / 20 = 0.5.
        case GradientType::LeftSlope: return ratio(fromMin.x + fromMax.y, size.x + size.y);
        case GradientType::RightSlope: return ratio(fromMax.x + fromMax.y, size.x + size.y);
    }
    return 0;
}
