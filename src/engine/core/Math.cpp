/*
 * Supplies the vector, rectangle and placement arithmetic that is not inline in the header. Both
 * kinds of placement keep their axes as columns, and both take their turns from CosSin.
 */
#include "engine/core/Math.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

constexpr float kShortestDirection = 1e-5F;

template <class V>
V ToUnit(V vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : V{0};
}

/// Quarter turns come out exact, so that a board laid flat stays on its grid.
Vec2 CosSin(float degrees) {
    // The cosine of 90 degrees comes out as a tiny nonzero float; rounding makes it 0.
    const Vec2 result{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    return std::fmod(degrees, 90.0F) == 0 ? glm::round(result) : result;
}

}  // namespace

float Length(Vec2 vector) {
    return glm::length(vector);
}
float Length(Vec3 vector) {
    return glm::length(vector);
}
Vec2 Normalised(Vec2 vector) {
    return ToUnit(vector);
}
Vec3 Normalised(Vec3 vector) {
    return ToUnit(vector);
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that do not meet give a `max` below `min`, which IsEmpty reports as empty.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}
Rect Rect::Including(Vec2 point) const {
    return {glm::min(min, point), glm::max(max, point)};
}

Affine Affine::From(Vec3 position, Vec3 angles, Vec3 scale) {
    Affine result{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}};
    if (angles.z != 0) {
        const Vec2 t = CosSin(angles.z);
        // The turn multiplies from the left, so it acts after what `result` already does; swapping
        // the blocks would change the order of turns.
        result = Affine{{t.x, t.y, 0}, {-t.y, t.x, 0}, {0, 0, 1}} * result;
    }
    if (angles.x != 0) {
        const Vec2 t = CosSin(angles.x);
        result = Affine{{1, 0, 0}, {0, t.x, t.y}, {0, -t.y, t.x}} * result;
    }
    if (angles.y != 0) {
        const Vec2 t = CosSin(angles.y);
        result = Affine{{t.x, 0, -t.y}, {0, 1, 0}, {t.y, 0, t.x}} * result;
    }
    result.origin = position;
    return result;
}

Affine Affine::Inverse() const {
    const float determinant = glm::dot(x, glm::cross(y, z));
    // A factor of 0 avoids dividing by zero and makes all axes of the inverse zero.
    const float factor = determinant != 0 ? 1 / determinant : 0;
    const Vec3 a = glm::cross(y, z) * factor;
    const Vec3 b = glm::cross(z, x) * factor;
    const Vec3 c = glm::cross(x, y) * factor;
    // The cross products are the rows of the inverse, so they are transposed into columns here.
    Affine result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    // Undoes the move in the inverted axes, so these must be set first.
    result.origin = -result.Direction(origin);
    return result;
}

Affine2 Affine2::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 t = degrees == 0 ? Vec2{1, 0} : CosSin(degrees);
    return {t * scale.x, Vec2{-t.y, t.x} * scale.y, position};
}

Rect Affine2::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5F;
    // Absolute values add up the reach of both axes. A 4 by 2 rectangle turned by 90 degrees has
    // half sizes (0, 2) + (1, 0), which doubles to 2 by 4.
    return Rect::Around(Point(rect.Centre()), (glm::abs(x * half.x) + glm::abs(y * half.y)) * 2.0F);
}
