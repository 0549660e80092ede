#include "engine/render/overdraw/Coverage.h"

#include <algorithm>
#include <bit>

#include "engine/render/Texture.h"

namespace {

/// Filtering reads half a pixel beyond what is drawn; the rest allows for rounding.
constexpr float kFilterReach = 0.75F;

/// The first block and the one past the last that lie between two texture coordinates.
std::pair<int, int> BlocksBetween(float a, float b, int pixels) {
    const auto blockAt = [pixels](float pixel) {
        return std::clamp(static_cast<int>(pixel), 0, pixels - 1) / Coverage::kBlockSide;
    };
    return {blockAt(std::min(a, b) * pixels - kFilterReach), blockAt(std::max(a, b) * pixels + kFilterReach) + 1};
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
            std::uint32_t any = 0;
            std::uint8_t alpha = UINT8_MAX;
            for (int y = top; y < std::min(top + kBlockSide, rows.height); ++y) {
                for (int x = left; x < std::min(left + kBlockSide, width); ++x) {
                    any |= std::bit_cast<std::uint32_t>(rows.At(x, y));
                    alpha &= rows.At(x, y).a;
                }
            }
            inRow.inked += any != 0 ? 1 : 0;
            inRow.open += alpha != UINT8_MAX ? 1 : 0;
            const Tally above = tallies[tallies.size() - (columns + 1)];
            tallies.push_back({above.inked + inRow.inked, above.open + inRow.open});
        }
    }
}

Coverage::Kind Coverage::Between(Vec2 uv, Vec2 otherUv) const {
    const auto [left, right] = BlocksBetween(uv.x, otherUv.x, width);
    const auto [top, bottom] = BlocksBetween(uv.y, otherUv.y, height);
    const Tally &a = At(left, top), &b = At(right, top), &c = At(left, bottom), &d = At(right, bottom);
    if (a.inked + d.inked == b.inked + c.inked) return Kind::Clear;
    return a.open + d.open == b.open + c.open ? Kind::Solid : Kind::Mixed;
}
