/*
 * Checks what ends up in a picture: hand-made batches and frames of a played game go to an
 * offscreen renderer, and single pixels or whole pictures are compared. Presenting a frame also
 * loads the pages it shows, so two tests look at or drop the textures' `uploaded` copies between
 * frames. That makes the order of stepping, presenting and checking matter. The last test needs no
 * renderer and only checks how window shapes map to the screen.
 */
#include <set>

#include "bake/art/Picture.h"
#include "engine/render/loading/SpriteLibrary.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/ScreenFit.h"
#include "framework/ui/UIManager.h"
#include "support/Playing.h"
#include "support/Testing.h"

namespace {

// All four corners share one uv, so the quad takes its colour from a single point of the texture.
// The corners run round the area, and the two triangles share the edge from corner 0 to corner 2.
Batch Quad(const Texture& texture, Rect area, Vec2 uv, Rgba colour) {
    const auto [min, max] = area;
    return {&texture,
            std::nullopt,
            {{min, colour, uv}, {{max.x, min.y}, colour, uv}, {max, colour, uv}, {{min.x, max.y}, colour, uv}},
            {0, 1, 2, 0, 2, 3}};
}

TEST(Drawing, BlendsClipsAndFollowsChangingTextures) {
    constexpr Rgba kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};
    TestAssets assets;
    OffscreenRenderer renderer(assets, {750, 1400});
    const SpriteLibrary sprites(assets);
    const SpritePatch& white = sprites.Find("white")->patches[0];
    Texture changing{.bitmap = Bitmap(2, 2)};
    Texture missing{.assetPath = "atlas/none.page"};
    Texture damaged{.assetPath = "atlas/cut.page"};
    // Cutting the file to 5000 bytes makes a page that is found but cannot be read to its end, a
    // different failure from the page with no file.
    assets.files[damaged.assetPath] = assets.Read(white.page->assetPath).substr(0, 5000);

    std::vector<Batch> batches = {Quad(*white.page, {{0, 0}, {100, 100}}, white.uvTopLeft, {102, 0, 0, 102}),
                                  Quad(missing, {{0, 0}, {750, 1400}}, {0, 0}, kWhite),
                                  Quad(damaged, {{0, 0}, {750, 1400}}, {0, 0}, kWhite),
                                  Quad(changing, {{0, 1300}, {100, 1400}}, {1, 1}, kWhite)};
    batches[0].clip = Rect{{0, 0}, {50, 60}};
    const DrawList frame{{750, 1400}, kBlue, batches};
    // The bitmap is still clear, so the background shows. Capturing now also means that the green
    // seen later comes from a change to a texture that was drawn before.
    EXPECT_EQ(renderer.Capture(frame).At(50, 1350), kBlue);

    changing.bitmap.At(1, 1) = kGreen;
    changing.MarkChanged(1, 2);
    const Bitmap picture = renderer.Capture(frame);
    // Colours are premultiplied: red is 102 and blue is 255 * (1 - 102 / 255) = 153. The two
    // full-screen white quads come later in the list, so this also shows that bad pages draw
    // nothing.
    EXPECT_EQ(picture.At(49, 59), (Rgba{102, 0, 153, 255}));
    EXPECT_EQ(picture.At(50, 59), kBlue);
    EXPECT_EQ(picture.At(49, 60), kBlue);
    EXPECT_EQ(picture.At(50, 1350), kGreen);
    EXPECT_EQ(Picture::FromPng(renderer.EncodePng(picture)).At(49, 59).r, 102);
    // Two captures drew both bad pages, yet each page is reported once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("none.page"), testing::HasSubstr("cut.page")));
}

TEST(Drawing, CuttingOutWhatIsHiddenOrClearChangesNoPicture) {
    Playtest game;
    SkipTutorial();
    const auto expectSamePicture = [&game](const char* screen) {
        const DrawList frame = game.GetWorld().Draw();
        game.GetRenderer().Present(frame);
        const Bitmap cut = game.GetRenderer().Capture(frame);
        // Without these maps nothing is known to be clear or solid.
        for (const Batch& batch : frame.batches) batch.texture->coverage.reset();
        // The same frame is drawn again, so any difference can only come from what the coverage
        // maps let the renderer leave out.
        const Bitmap whole = game.GetRenderer().Capture(frame);
        for (const Batch& batch : frame.batches) batch.texture->uploaded.reset();
        // Small rounding differences pass: three channels that are each off by 3 add up to 9,
        // while 4, 3 and 3 fail. Alpha is not compared.
        const auto alike = [](Rgba a, Rgba b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 9;
        };
        EXPECT_TRUE(std::ranges::equal(cut.pixels, whole.pixels, alike)) << screen;
    };
    game.Until("UI_Loading");
    game.Wait(1);
    expectSamePicture("the loading screen over the museum");
    game.Gone("UI_Loading");
    game.Open("UI_LevelMapSelects");
    game.Wait(1);
    expectSamePicture("solid pictures within clips, over a dimmer");
}

TEST(Drawing, TheMuseumLoadsItsPagesAheadAndKeepsOthersOnlyWhileTheyShow) {
    Playtest game;
    SkipTutorial();
    const auto draw = [&game](int frames) {
        for (; frames > 0; --frames) {
            game.Step();
            game.GetRenderer().Present(game.GetWorld().Draw());
        }
    };
    const auto isLoaded = [](const char* page) {
        return SpriteLibrary::OfWorld().Pages().at(page).uploaded != nullptr;
    };
    game.Until("UI_Loading");
    draw(20);
    EXPECT_TRUE(isLoaded("title-1"));
    game.Gone("UI_Loading");
    draw(5);
    EXPECT_FALSE(isLoaded("title-1"));

    // This panel shows art of all four maps, whose own pages are not kept.
    game.Open("UI_LevelMapSelects");
    game.Wait(1);
    std::set<const Texture*> newPages;
    for (const Batch& batch : game.GetWorld().Draw().batches) {
        // Asking the world for a frame does not load its pages, so those still missing can be
        // gathered here before the single draw below has to bring them all in. Textures without a
        // path have no page file to load.
        if (!batch.texture->assetPath.empty() && !batch.texture->uploaded) newPages.insert(batch.texture);
    }
    ASSERT_FALSE(newPages.empty());
    draw(1);
    for (const Texture* page : newPages) {
        EXPECT_THAT(page->assetPath, testing::ContainsRegex("events|items|panels|sights")) << "a large page stalls";
        EXPECT_TRUE(page->uploaded) << page->assetPath;
    }
    UIManager::Instance().CloseAllUIInGuide();
    game.Gone("UI_LevelMapSelects");
    draw(2);
    for (const Texture* page : newPages) EXPECT_FALSE(page->uploaded) << page->assetPath;
}

TEST(Drawing, TheScreenFollowsTheWindowsShapeWithinItsLimits) {
    // The screen is 750 units wide and its height follows the window, from 1334 to 1668. A
    // 750x2000 window is too tall, so (2000 - 1668) / 2 = 166 pixels stay free above and below. A
    // 1375x667 window is too wide: at two units to the pixel the screen takes 375 pixels, which
    // leaves 500 on either side.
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
