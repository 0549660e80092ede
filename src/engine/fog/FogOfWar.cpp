/*
 * Joins a FogMask with a scatter of clouds and draws both. Cover has to come first: without a
 * mask, Lift and Draw do nothing and ThicknessAt is 0. World points go through ToOwnPlane, since
 * the mask and the clouds are kept in the object's own units. Clouds are placed once for each
 * Cover, and take their opacity from the mask whenever they are drawn.
 */
#include "engine/fog/FogOfWar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

namespace {

constexpr Vec2 kCloudSpacing{2.5F, 1.05F};
/// A cloud fades with the thinnest fog within this distance, so that none hangs over cleared ground.
constexpr Vec2 kCloudReach{0.55F, 0};
constexpr float kDriftDistance = 0.22F;
constexpr double kDriftPace = 0.4;

}  // namespace

void FogOfWar::Describe(Bindings<FogOfWar>& bind) {
    bind.Base<Drawable>();
    bind.Field("dark", &FogOfWar::dark);
    bind.Field("light", &FogOfWar::light);
    bind.Field("softness", &FogOfWar::softness);
    bind.Field("clouds", &FogOfWar::cloudSprites);
}

void FogOfWar::Cover(Rect area) {
    // The mask gets its look here, so a later change of colour or softness shows only after the
    // next Cover.
    mask.emplace(area, FogMask::Look{dark, light, softness});
    ScatterClouds();
}

void FogOfWar::Lift(Vec3 centre, float radius) {
    if (mask) mask->Lift(ToOwnPlane(centre), radius);
}

float FogOfWar::ThicknessAt(Vec3 point) const {
    return mask ? mask->ThicknessAt(ToOwnPlane(point)) : 0;
}

void FogOfWar::Draw(Painter& painter) {
    if (!mask || mask->IsGone()) return;
    DrawBlanket(painter);
    DrawClouds(painter);
}

Vec2 FogOfWar::ToOwnPlane(Vec3 point) const {
    return Object().ToWorld().Inverse().Point(point);
}

void FogOfWar::ScatterClouds() {
    clouds.clear();
    if (cloudSprites.empty()) return;
    Random& random = World::Current().CosmeticRandom();
    const Rect& area = mask->Area();
    for (float y = area.max.y; y > area.min.y; y -= kCloudSpacing.y) {
        // Each row starts at its own random offset within one spacing, which keeps the clouds from
        // standing in columns.
        for (float x = area.min.x + random.Value() * kCloudSpacing.x; x < area.max.x; x += kCloudSpacing.x) {
            const float size = random.Range(0.65F, 1.1F);
            // Entries in braces are evaluated from left to right, so the random draws keep a fixed
            // order. A negative width mirrors the sprite.
            clouds.push_back({random.Pick(cloudSprites),
                              Vec2(x, y) + random.InUnitDisc() * 0.35F,
                              {random.Value() < 0.5F ? -size : size, size},
                              random.Range(0.0F, 2 * kPi)});
        }
    }
}

void FogOfWar::DrawBlanket(Painter& painter) const {
    const Vec2 low = mask->Area().min * kUnitsPerWorldUnit;
    const Vec2 high = mask->Area().max * kUnitsPerWorldUnit;
    const Rgba white = Premultiplied(Color::White());
    // The mask's row 0 is at the largest y, so the low corners take the picture's bottom, v = 1.
    const Vertex corners[] = {{low, white, {0, 1}},
                              {{high.x, low.y}, white, {1, 1}},
                              {high, white, {1, 0}},
                              {{low.x, high.y}, white, {0, 0}}};
    painter.DrawQuads(mask->Picture(), corners);
}

void FogOfWar::DrawClouds(Painter& painter) const {
    const double now = World::Current().Time().now;
    for (const Cloud& cloud : clouds) {
        // Measured at the cloud's resting place, so its opacity does not waver as it drifts.
        const float thickness =
            std::min(mask->ThicknessAt(cloud.position - kCloudReach), mask->ThicknessAt(cloud.position + kCloudReach));
        if (thickness == 0) continue;
        const Vec2 drift{std::sin(now * kDriftPace + cloud.phase) * kDriftDistance, 0};
        // The root keeps thinning clouds visible for longer: a quarter of the thickness still
        // gives half the opacity.
        painter.DrawSprite(*cloud.sprite, color.WithAlpha(color.a * std::sqrt(thickness)),
                           Affine2::From((cloud.position + drift) * kUnitsPerWorldUnit, 0, cloud.scale));
    }
}
