#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

/// The number as a 32-bit integer, stopping at the ends of that range instead of wrapping around. Sums and products of
/// amounts are worked out as doubles and brought back through this.
inline int SaturateToInt(double number) {
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}
