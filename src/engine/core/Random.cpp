/*
 * Every draw steps one shared 64-bit state, so the order of calls matters: an extra draw anywhere
 * shifts all that follow for the same seed.
 */
#include "engine/core/Random.h"

#include "engine/core/Error.h"

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because a range from -2000000000 to 2000000000 spans more than an int can
    // hold.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
    // make it 1.
    return static_cast<float>(Next() >> 40U) / static_cast<float>(1U << 24U);
}

Vec2 Random::InUnitDisc() {
    for (;;) {
        const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (Length(point) <= 1) return point;
    }
}

// A counter stepped by the golden ratio and then scrambled.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31U);
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) Fail("cannot draw from an empty list");
    return Next() % count;
}
