#include "engine/ui/text/GlyphEdge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/ui/text/Font.h"

namespace {

/// The steps of a 5 x 5 chamfer, whose distances stay within 2 % of the straight line.
const float kStraight = 1;
const float kDiagonal = std::sqrt(2.0F);
const float kKnight = std::sqrt(5.0F);
/// The chamfer looks two pixels ahead.
constexpr int kReach = 2;

/// One pass over the rows, down or up, in which each pixel takes the shortest way through the two rows behind it and
/// then through its neighbour along the row.
void Pass(std::vector<float>& distance, int width, int height, bool down) {
    const int step = down ? width : -width;
    for (int row = down ? kReach : height - 1 - kReach; down ? row < height : row >= 0; row += down ? 1 : -1) {
        float* __restrict here = distance.data() + static_cast<std::ptrdiff_t>(row) * width;
        const float* __restrict near = here - step;
        const float* __restrict far = here - 2 * step;
        for (int x = kReach; x < width - kReach; ++x) {
            float best = std::min(here[x], near[x] + kStraight);
            best = std::min(best, std::min(near[x - 1], near[x + 1]) + kDiagonal);
            best = std::min(best, std::min(near[x - 2], near[x + 2]) + kKnight);
            here[x] = std::min(best, std::min(far[x - 1], far[x + 1]) + kKnight);
        }
        if (down) {
            for (int x = kReach; x < width - kReach; ++x) here[x] = std::min(here[x], here[x - 1] + kStraight);
        } else {
            for (int x = width - 1 - kReach; x >= kReach; --x) here[x] = std::min(here[x], here[x + 1] + kStraight);
        }
    }
}

}  // namespace

// A pixel's distance from the glyph is the shortest way to an inked pixel, less that pixel's coverage: a half-covered
// pixel has the outline through its centre. What lies within `spread` of the glyph is covered, with a pixel's width of
// soft edge.
GlyphImage GrowGlyph(const GlyphImage& fill, float spread) {
    if (fill.coverage.empty() || spread <= 0) return fill;
    // Nothing further than `spread` from an inked pixel's far side is covered.
    const int grow = static_cast<int>(std::ceil(spread));
    const int margin = grow + kReach;
    const int width = fill.width + 2 * margin;
    const int height = fill.height + 2 * margin;

    std::vector<float> distance(static_cast<std::size_t>(width) * height, std::numeric_limits<float>::max() / 2);
    for (int y = 0; y < fill.height; ++y) {
        float* row = distance.data() + static_cast<std::size_t>(y + margin) * width + margin;
        const std::uint8_t* ink = fill.coverage.data() + static_cast<std::size_t>(y) * fill.width;
        for (int x = 0; x < fill.width; ++x) {
            if (ink[x] != 0) row[x] = -static_cast<float>(ink[x]) / 255;
        }
    }
    Pass(distance, width, height, true);
    Pass(distance, width, height, false);

    GlyphImage grown{fill.width + 2 * grow, fill.height + 2 * grow, fill.left - grow, fill.top + grow};
    grown.coverage.reserve(static_cast<std::size_t>(grown.width) * grown.height);
    for (int y = 0; y < grown.height; ++y) {
        const float* row = distance.data() + static_cast<std::size_t>(y + kReach) * width + kReach;
        for (int x = 0; x < grown.width; ++x) {
            grown.coverage.push_back(
                static_cast<std::uint8_t>(std::lround(std::clamp(spread - row[x], 0.0F, 1.0F) * 255)));
        }
    }
    return grown;
}
