#include "engine/render/overdraw/Coverage.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/Texture.h"

namespace {

/// Filtering reads half a pixel beyond what is drawn; the rest allows for rounding.
constexpr float kFilterReach = 0.75F;

Coverage::Blocks BlocksBetween(float a, float b, int pixels) {
    const auto blockAt = [pixels](float pixel) {
        return std::clamp(static_cast<int>(pixel), 0, pixels - 1) / Coverage::kBlockSide;
    };
    return {blockAt(std::min(a, b) * pixels - kFilterReach), blockAt(std::max(a, b) * pixels + kFilterReach) + 1};
}

/// The bits that are set in any pixel of a block, and those set in all.
std::pair<Rgba, Rgba> BitsOfBlock(const Bitmap& rows, int left, int top) {
    constexpr int kSide = Coverage::kBlockSide;
    std::uint32_t any = 0;
    std::uint32_t all = UINT32_MAX;
    const auto scan = [&](int across) {
        for (int y = top; y < std::min(top + kSide, rows.height); ++y) {
            const Rgba* row = &rows.At(left, y);
            for (int x = 0; x < across; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + x, sizeof pixel);
                any |= pixel;
                all &= pixel;
            }
        }
    };
    // With a width that it knows, the compiler scans several pixels at once.
    left + kSide <= rows.width ? scan(kSide) : scan(rows.width - left);
    return {std::bit_cast<Rgba>(any), std::bit_cast<Rgba>(all)};
}

}  // namespace

Coverage::Coverage(int width, int height)
    : width(width), height(height), columns((width + kBlockSide - 1) / kBlockSide), tallies(columns + 1) {
    tallies.reserve(tallies.size() * (height / kBlockSide + 2));
}

void Coverage::AddRows(const Bitmap& rows) {
    for (int top = 0; top < rows.height; top += kBlockSide) {
        Tally inRow;
        tallies.emplace_back();
        for (int left = 0; left < width; left += kBlockSide) {
            const auto [any, all] = BitsOfBlock(rows, left, top);
            inRow.inked += any != Rgba{} ? 1 : 0;
            inRow.open += all.a != UINT8_MAX ? 1 : 0;
            const Tally above = tallies[tallies.size() - (columns + 1)];
            tallies.push_back({above.inked + inRow.inked, above.open + inRow.open});
        }
    }
}

Coverage::Blocks Coverage::Across(float u, float otherU) const {
    return BlocksBetween(u, otherU, width);
}

Coverage::Blocks Coverage::Down(float v, float otherV) const {
    return BlocksBetween(v, otherV, height);
}
