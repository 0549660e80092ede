#include "engine/render/Painter.h"
#include "engine/render/SpriteQuads.h"
#include "engine/render/overdraw/Coverage.h"
#include "engine/render/overdraw/OverdrawCutter.h"
#include "support/Testing.h"

namespace {

constexpr int kSide = 128;
constexpr Rgba kWhite{255, 255, 255, 255};

/// Its upper half is of this colour, and its lower half is clear.
Texture HalfFilled(Rgba colour) {
    Texture texture{.bitmap = Bitmap(kSide, kSide)};
    std::fill_n(texture.bitmap.pixels.begin(), kSide * kSide / 2, colour);
    const auto coverage = std::make_shared<Coverage>(kSide, kSide);
    coverage->AddRows(texture.bitmap);
    texture.coverage = coverage;
    return texture;
}

float AreaOf(const Batch& batch) {
    float area = 0;
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return batch.vertices[batch.indices[i + n]].position; };
        const Vec2 a = corner(1) - corner(0);
        const Vec2 b = corner(2) - corner(0);
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

// Two sprites fill the screen, one over the other. Of the eight rows of cells, the two at the edge of the ink are
// neither clear nor solid, because filtering mixes them.
TEST(OverdrawCutter, OnlyWhatIsSolidAndFullyDrawnHidesWhatLiesBehind) {
    const struct {
        const char* front;
        Rgba pixel;
        Rgba tint;
        std::optional<Rect> clip;
        float cellsLeftBehind;
    } cases[] = {{"solid", kWhite, kWhite, {}, 2 * 8},
                 {"nearly solid", {254, 254, 254, 254}, kWhite, {}, 5 * 8},
                 {"light without alpha", {90, 90, 90, 0}, kWhite, {}, 5 * 8},
                 {"fading", kWhite, {200, 200, 200, 200}, {}, 5 * 8},
                 {"clipped after two columns and a half", kWhite, kWhite, Rect{{-9, -9}, {40, 200}}, 5 * 8 - 3 * 2}};
    for (const auto& [name, pixel, tint, clip, cellsLeftBehind] : cases) {
        const Texture back = HalfFilled(kWhite);
        const Texture front = HalfFilled(pixel);
        const SpriteQuad quad{{Vec2{0}, Vec2{kSide}}, {0, 0}, {1, 1}};
        Painter painter;
        painter.Begin(Vec2{kSide}, 1);
        painter.DrawQuads(back, quad.Corners(kWhite));
        painter.clip = clip;
        painter.DrawQuads(front, quad.Corners(tint));

        OverdrawCutter cutter;
        const DrawList cut = cutter.Cut({Vec2{kSide}, {}, painter.Batches()});
        EXPECT_EQ(AreaOf(cut.batches[0]), cellsLeftBehind * 16 * 16) << name;
        EXPECT_EQ(AreaOf(cut.batches[1]), 5 * 16 * (clip ? 42 : kSide)) << name;
    }
}

}  // namespace
