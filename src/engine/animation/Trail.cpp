/*
 * Remembers where its object has lately been and draws those places as one textured strip.
 * OnAfterFrame ages, adds and drops marks in world space; Draw brings them into its own space
 * through LocalPoints and sets width and tint by age. New marks go to the back and all age alike,
 * so the list stays sorted by age.
 */
#include "engine/animation/Trail.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewModifiers.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

void Trail::Describe(Bindings<Trail>& bind) {
    bind.Base<Drawable>();
    bind.Field("sprite", &Trail::sprite);
    bind.Field("seconds", &Trail::seconds);
    bind.Field("width", &Trail::width);
    bind.Field("additive", &Trail::additive);
}

void Trail::OnAfterFrame() {
    for (Mark& mark : marks) mark.age += FrameSeconds();
    const Vec3 position = Object().Position();
    // A resting object adds nothing, so its ribbon shrinks as old marks run out. With `seconds` at
    // 0, the erase below drops the new mark at once.
    if (marks.empty() || marks.back().position != position) marks.push_back({position});
    std::erase_if(marks, [this](const Mark& mark) { return mark.age >= seconds; });
}

std::vector<Vec2> Trail::LocalPoints() const {
    const Affine toLocal = Object().ToWorld().Inverse();
    const float units = Object().FirstAbove<Canvas>() ? 1 : kUnitsPerWorldUnit;
    std::vector<Vec2> points;
    for (const Mark& mark : marks) points.emplace_back(toLocal.Point(mark.position) * units);
    return points;
}

void Trail::Draw(Painter& painter) {
    if (!sprite || seconds <= 0 || marks.size() < 2) return;
    const SpritePatch& patch = sprite->PatchFor(painter.PixelsPerUnit());
    const float u = (patch.uvTopLeft.x + patch.uvBottomRight.x) / 2;
    const std::vector<Vec2> points = LocalPoints();
    const std::size_t last = points.size() - 1;

    std::vector<Vertex> corners;
    for (std::size_t i = 0; i <= last; ++i) {
        const float strength = Clamp01(1 - marks[i].age / seconds);
        // Runs from the previous mark to the next; an end mark stands in for its missing
        // neighbour.
        const Vec2 along = Normalised(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
        // A quarter turn of the direction. At width 16 and half the lifetime, it reaches 4 to
        // either side.
        const Vec2 across = Vec2{-along.y, along.x} * (width * strength / 2);
        const Rgba tint =
            Premultiplied(color.WithAlpha(color.a * strength), additive ? Blend::Additive : Blend::Normal);
        const Vertex left{points[i] + across, tint, {u, patch.uvTopLeft.y}};
        const Vertex right{points[i] - across, tint, {u, patch.uvBottomRight.y}};
        // Each mark closes one quad and opens the next.
        if (i > 0) corners.insert(corners.end(), {right, left});
        // Opening with left, right and closing with right, left goes round the quad's outline
        // instead of crossing it.
        if (i < last) corners.insert(corners.end(), {left, right});
    }
    painter.DrawQuads(*patch.page, corners);
}
