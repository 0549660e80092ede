#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A source of uniform random numbers that gives the same run for the same seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A whole number from `low` up to but without `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// A number in [0, 1).
    float Value();
    Vec2 InUnitDisc();

    /// One entry of a list; an empty list is an error.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Index(list.size())];
    }

private:
    std::uint64_t Next();
    std::size_t Index(std::size_t count);

    std::uint64_t state;
};
