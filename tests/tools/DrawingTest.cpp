#include "bake/art/Picture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ScreenFit.h"
#include "support/Testing.h"

namespace {

Batch Quad(const Texture& texture, Rect area, Vec2 uv, Rgba colour) {
    const auto [min, max] = area;
    return {&texture,
            std::nullopt,
            {{min, colour, uv}, {{max.x, min.y}, colour, uv}, {max, colour, uv}, {{min.x, max.y}, colour, uv}},
            {0, 1, 2, 0, 2, 3}};
}

TEST(Drawing, BlendsClipsAndFollowsChangingTextures) {
    constexpr Rgba kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};
    const TestAssets assets;
    OffscreenRenderer renderer(assets, {750, 1400});
    const SpriteLibrary sprites(assets);
    const SpritePatch& white = sprites.Find("white")->patches[0];
    Texture changing{.bitmap = Bitmap(2, 2)};
    Texture missing{.assetPath = "atlas/none.png"};

    std::vector<Batch> batches = {Quad(*white.page, {{0, 0}, {100, 100}}, white.uvTopLeft, {102, 0, 0, 102}),
                                  Quad(missing, {{0, 0}, {750, 1400}}, {0, 0}, kWhite),
                                  Quad(changing, {{0, 1300}, {100, 1400}}, {1, 1}, kWhite)};
    batches[0].clip = Rect{{0, 0}, {50, 60}};
    const DrawList frame{{750, 1400}, kBlue, batches};
    EXPECT_EQ(renderer.Capture(frame).At(50, 1350), kBlue);

    changing.bitmap.At(1, 1) = kGreen;
    changing.MarkChanged(1, 2);
    const Bitmap picture = renderer.Capture(frame);
    EXPECT_EQ(picture.At(49, 59), (Rgba{102, 0, 153, 255}));
    EXPECT_EQ(picture.At(50, 59), kBlue);
    EXPECT_EQ(picture.At(49, 60), kBlue);
    EXPECT_EQ(picture.At(50, 1350), kGreen);
    EXPECT_EQ(Picture::FromPng(renderer.EncodePng(picture)).At(49, 59).r, 102);
    EXPECT_ERROR_LOGGED("atlas/none.png");
}

TEST(Drawing, TheScreenFollowsTheWindowsShapeWithinItsLimits) {
    const struct {
        Vec2 window;
        float height;
        Vec2 topLeft;
    } cases[] = {{{375, 667}, 1334, {0, 0}},
                 {{1500, 3000}, 1500, {0, 0}},
                 {{750, 2000}, 1668, {0, 166}},
                 {{1375, 667}, 1334, {500, 0}}};
    for (const auto& [window, height, topLeft] : cases) {
        const ScreenFit fit = ScreenFit::In(window);
        EXPECT_EQ(fit.screenSize, Vec2(750, height));
        EXPECT_EQ(fit.ToScreen(topLeft), Vec2(0));
        EXPECT_EQ(fit.ToScreen(window - topLeft), fit.screenSize);
    }
}

}  // namespace
