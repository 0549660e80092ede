#include "engine/ui/text/GlyphEdge.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/ui/text/Font.h"

namespace {

/// Distances are in 255ths of a pixel, the steps of coverage.
constexpr float kPixel = 255;
/// Further than any spread, and still finite after another step.
constexpr float kFar = 1e9F;
/// The steps of a 5 x 5 chamfer, whose distances stay within 2 % of the straight line.
const float kStraight = kPixel;
const float kDiagonal = std::sqrt(2.0F) * kPixel;
const float kKnight = std::sqrt(5.0F) * kPixel;
/// The chamfer looks two pixels ahead.
constexpr int kReach = 2;
constexpr int kLanes = 4;

/// By value, so that the compiler can take several at a time.
float Shorter(float a, float b) {
    return b < a ? b : a;
}

float Longer(float a, float b) {
    return b > a ? b : a;
}

/// The row from the two rows behind it, `kLanes` pixels at a time.
void StepFrom(float* __restrict here, const float* __restrict near, const float* __restrict far, int width) {
    for (int start = kReach; start < width - kReach; start += kLanes) {
        for (int x = start; x < start + kLanes; ++x) {
            float best = Shorter(here[x], near[x] + kStraight);
            best = Shorter(best, Shorter(near[x - 1], near[x + 1]) + kDiagonal);
            best = Shorter(best, Shorter(near[x - 2], near[x + 2]) + kKnight);
            here[x] = Shorter(best, Shorter(far[x - 1], far[x + 1]) + kKnight);
        }
    }
}

/// One pass over the rows, down or up, in which each pixel takes the shortest way through the two rows behind it and
/// then through its neighbour along the row.
void Pass(std::vector<float>& distance, int width, int height, bool down) {
    const int step = down ? width : -width;
    for (int row = down ? kReach : height - 1 - kReach; down ? row < height : row >= 0; row += down ? 1 : -1) {
        float* here = distance.data() + static_cast<std::ptrdiff_t>(row) * width;
        StepFrom(here, here - step, here - 2 * step, width);
        if (down) {
            for (int x = kReach; x < width - kReach; ++x) here[x] = Shorter(here[x], here[x - 1] + kStraight);
        } else {
            for (int x = width - 1 - kReach; x >= kReach; --x) here[x] = Shorter(here[x], here[x + 1] + kStraight);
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
    // The passes take whole groups of lanes; what is left over lies clear on the right.
    const int inner = fill.width + 2 * margin - 2 * kReach;
    const int width = (inner + kLanes - 1) / kLanes * kLanes + 2 * kReach;
    const int height = fill.height + 2 * margin;

    // An inked pixel starts at minus its coverage, any other far away.
    static const std::array<float, 256> kStart = [] {
        std::array<float, 256> start{kFar};
        for (std::size_t ink = 1; ink < start.size(); ++ink) start[ink] = -static_cast<float>(ink);
        return start;
    }();
    std::vector<float> distance(static_cast<std::size_t>(width) * height, kFar);
    for (int y = 0; y < fill.height; ++y) {
        float* row = distance.data() + static_cast<std::size_t>(y + margin) * width + margin;
        const std::uint8_t* ink = fill.coverage.data() + static_cast<std::size_t>(y) * fill.width;
        for (int x = 0; x < fill.width; ++x) row[x] = kStart[ink[x]];
    }
    Pass(distance, width, height, true);
    Pass(distance, width, height, false);

    // Half a step more, so that cutting off the fraction rounds.
    const float reach = spread * kPixel + 0.5F;
    GlyphImage grown{fill.width + 2 * grow, fill.height + 2 * grow, fill.left - grow, fill.top + grow};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    std::uint8_t* covered = grown.coverage.data();
    for (int y = 0; y < grown.height; ++y) {
        const float* row = distance.data() + static_cast<std::size_t>(y + kReach) * width + kReach;
        for (int x = 0; x < grown.width; ++x) {
            *covered++ = static_cast<std::uint8_t>(Longer(Shorter(reach - row[x], kPixel), 0.0F));
        }
    }
    return grown;
}
