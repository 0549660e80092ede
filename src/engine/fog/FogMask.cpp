/*
 * Keeps a grid of spots, each with its full colour, billow and thickness, and a picture of those
 * colours faded by thickness. The constructor fills both with full fog; Lift works out new values
 * around a circle, and Thin writes them to spot, picture and count together. Thickness only ever
 * falls, so Lift has nothing left to do once the count is 0. Row 0 is the top of the area,
 * although y grows upwards.
 */
#include "engine/fog/FogMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace {

constexpr float kSpotsPerUnit = 8;
/// The deepest bay in the fog's edge.
constexpr float kBillowDepth = 0.6F;
constexpr float kThickest = 255;

// Level at both 0 and 1, so no crease shows where one stretch meets the next.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

/// Rolling hills between 0 and 1, about one unit wide.
float Noise(Vec2 point) {
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    // A corner's height depends on nothing but its coordinates, so squares that share a corner
    // agree on it and the hills join up.
    const auto corner = [](int x, int y) { return Random(static_cast<std::uint64_t>(x * 7919 + y * 104729)).Value(); };
    const float across = Smooth(point.x - static_cast<float>(x));
    return Lerp(Lerp(corner(x, y), corner(x + 1, y), across), Lerp(corner(x, y + 1), corner(x + 1, y + 1), across),
                Smooth(point.y - static_cast<float>(y)));
}

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lround(share * kThickest));
}

int SpotsAlong(float length) {
    return std::max(1, static_cast<int>(std::ceil(length * kSpotsPerUnit)));
}

}  // namespace

FogMask::FogMask(Rect area, Look look) : area(area), softness(look.softness) {
    Bitmap& bitmap = picture.bitmap = Bitmap(SpotsAlong(area.Size().x), SpotsAlong(area.Size().y));
    spots.resize(bitmap.pixels.size());
    foggySpots = spots.size();
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const Vec2 point = PointOf(column, row);
            const Color c = Lerp(look.dark, look.light, Noise(point * Vec2(0.35F, 0.7F)));
            Spot& spot = spots[IndexOf(column, row)];
            // Colour is multiplied by alpha here, so Thin can fade a spot by scaling all four
            // channels alike.
            spot.color = {ToByte(c.r * c.a), ToByte(c.g * c.a), ToByte(c.b * c.a), ToByte(c.a)};
            spot.billow = kBillowDepth * Noise(point * 1.3F);
            bitmap.At(column, row) = spot.color;
        }
    }
}

void FogMask::Lift(Vec2 centre, float radius) {
    if (IsGone()) return;
    // Beyond this distance even a spot with the deepest billow keeps its full fog.
    const float reach = radius + kBillowDepth + softness;
    // Rows count downwards, so the first spot is the top left one, at the larger y.
    const Vec2 first = PlaceOf(centre + Vec2(-reach, reach));
    const Vec2 last = PlaceOf(centre + Vec2(reach, -reach));
    const int endRow = std::min(picture.bitmap.height, static_cast<int>(last.y) + 1);
    const int endColumn = std::min(picture.bitmap.width, static_cast<int>(last.x) + 1);
    for (int row = std::max(0, static_cast<int>(first.y)); row < endRow; ++row) {
        for (int column = std::max(0, static_cast<int>(first.x)); column < endColumn; ++column) {
            const Spot& spot = spots[IndexOf(column, row)];
            if (spot.thickness == 0) continue;
            const Vec2 away = PointOf(column, row) - centre;
            const float beyond = std::sqrt(away.x * away.x + away.y * away.y) - radius - spot.billow;
            // With radius 2, billow 0.25 and softness 1, a spot 2.75 away is 0.5 beyond; Smooth
            // keeps 0.5, and the thickness is 128.
            const std::uint8_t thickness = ToByte(Smooth(Clamp01(beyond / softness)));
            if (thickness < spot.thickness) Thin(column, row, thickness);
        }
    }
}

float FogMask::ThicknessAt(Vec2 point) const {
    if (!area.Contains(point)) return 1;
    const Vec2 place = PlaceOf(point);
    // A point on the right edge of an area 2 units wide gives column 16, one past the last.
    const int column = std::min(static_cast<int>(place.x), picture.bitmap.width - 1);
    const int row = std::min(static_cast<int>(place.y), picture.bitmap.height - 1);
    return spots[IndexOf(column, row)].thickness / kThickest;
}

Vec2 FogMask::PointOf(int column, int row) const {
    const Vec2 offset = (Vec2(column, row) + 0.5F) / kSpotsPerUnit;
    return {area.min.x + offset.x, area.max.y - offset.y};
}

Vec2 FogMask::PlaceOf(Vec2 point) const {
    return Vec2(point.x - area.min.x, area.max.y - point.y) * kSpotsPerUnit;
}

void FogMask::Thin(int column, int row, std::uint8_t thickness) {
    Spot& spot = spots[IndexOf(column, row)];
    spot.thickness = thickness;
    // Lift passes only values below the present one, so each spot is counted off once.
    if (thickness == 0) --foggySpots;
    const auto fade = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * thickness / 255); };
    picture.bitmap.At(column, row) = {fade(spot.color.r), fade(spot.color.g), fade(spot.color.b), fade(spot.color.a)};
    picture.MarkChanged(row, row + 1);
}

std::size_t FogMask::IndexOf(int column, int row) const {
    return static_cast<std::size_t>(row) * picture.bitmap.width + column;
}
