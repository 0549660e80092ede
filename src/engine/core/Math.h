#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979F;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Blends from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

float Length(Vec2 vector);
float Length(Vec3 vector);

/// The vector at length 1, or zero for a vector too short to have a direction.
Vec2 Normalised(Vec2 vector);
Vec3 Normalised(Vec3 vector);

/// An upright rectangle given by its smallest and largest corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const;
    Rect Including(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

/// A placement in space: three axes and an origin.
struct Affine {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    /// Scales, then turns about z, x and y (in degrees), then moves.
    static Affine From(Vec3 position, Vec3 angles, Vec3 scale);

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }
    /// A placement that is flattened by a scale of 0 inverts to one that maps everything to the origin.
    Affine Inverse() const;
};

/// A placement in the plane.
struct Affine2 {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine2 From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    Affine2 operator*(const Affine2& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    /// The upright rectangle around the placed corners of `rect`.
    Rect Bounds(const Rect& rect) const;
};
