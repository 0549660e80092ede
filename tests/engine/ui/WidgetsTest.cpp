/*
 * Checks what images, text and buttons hand over for drawing, by comparing vertices instead of
 * pictures. The sprite test calls CutSprite directly and looks at horizontal spans. The other
 * tests build controls from markup and read the vertices back from the world's draw list, whose
 * order decides what the first and last vertex belong to. They share a world with a renderer that
 * draws nothing, so a test can change the pixel density or take the renderer away between two
 * draws.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/TextEffect.h"
#include "support/PointerTest.h"

namespace {

using Spans = std::vector<std::pair<float, float>>;

/// The horizontal spans of the quads of a 40 x 20 sprite, whose ink starts `margin` from its left edge.
Spans Cut(const SpritePlacement& placement, Border border = {}, float margin = 0) {
    // The ink reaches from `margin` to the right edge at 40, so a margin trims the left side and
    // leaves the sprite's box as it is.
    const Sprite sprite{.box = {{0, 0}, {40, 20}}, .border = border};
    Spans spans;
    for (const SpriteQuad& quad : CutSprite(sprite, {.area = {{margin, 0}, {40, 20}}}, placement)) {
        // Rounding lets the tests compare with whole numbers, whatever small errors the scaling
        // leaves.
        spans.emplace_back(std::round(quad.area.min.x), std::round(quad.area.max.x));
    }
    return spans;
}

TEST(SpriteQuads, CoverTheRectangleInEachMode) {
    const Rect bar{{0, 0}, {100, 20}};
    const Border caps{10, 0, 10, 0};
    // Stretching 40 to 100 is a factor of 2.5, which moves the ink's start from 4 to 10.
    EXPECT_EQ(Cut({bar}, {}, 4), (Spans{{10, 100}}));
    // The height already fits, so the sprite keeps its width of 40 and is centred: (100 - 40) / 2
    // = 30.
    EXPECT_EQ(Cut({bar, ImageMode::Fit}), (Spans{{30, 70}}));
    EXPECT_EQ(Cut({bar, ImageMode::Tile}), (Spans{{0, 40}, {40, 80}, {80, 100}}));
    EXPECT_EQ(Cut({bar, ImageMode::Stretch, FillFrom::Right, 0.3F}), (Spans{{70, 100}}));
    // Caps are not stretched along the bar: the left one still ends at 10, and its ink starts at
    // the unscaled margin of 4.
    EXPECT_EQ(Cut({bar}, caps, 4), (Spans{{4, 10}, {10, 90}, {90, 100}}));
    // The rectangle is twice as high as the sprite, so the caps double in width from 10 to 20.
    EXPECT_EQ(Cut({{{0, 0}, {100, 40}}}, caps), (Spans{{0, 20}, {20, 80}, {80, 100}})) << "caps stay round";
    // Two caps of 10 do not fit into a width of 10, so both shrink to 5 and the middle piece
    // disappears.
    EXPECT_EQ(Cut({{{0, 0}, {10, 20}}}, caps), (Spans{{0, 5}, {5, 10}}));
    // A half fill is laid out as a bar 50 wide with both caps whole. Cropping the full bar at 50
    // would lose the right cap.
    EXPECT_EQ(Cut({.rect = bar, .fill = 0.5F}, caps), (Spans{{0, 10}, {10, 40}, {40, 50}}));
    EXPECT_EQ(Cut({.rect = bar, .fill = 0.06F}, caps), (Spans{{0, 6}}));
    EXPECT_EQ(Cut({.rect = bar, .fill = 0}, caps), Spans{});
}

// Supplies a pixel density and otherwise does nothing. The density is a plain field, so that a
// test can change it between draws.
struct BlindRenderer final : Renderer {
    float PixelDensity() const override { return density; }
    void Load(const Texture& /*texture*/) override {}
    void Present(const DrawList&) override {}
    Bitmap Capture(const DrawList&) override { return {}; }
    std::string EncodePng(const Bitmap&) const override { return {}; }

    float density = 1;
};

class Widgets : public PointerTest {
protected:
    Widgets() { world->SetRenderer(&renderer); }

    // Joins the batches in drawing order, so front() belongs to what is drawn first and back() to
    // what is drawn last.
    std::vector<Vertex> Drawn() {
        std::vector<Vertex> vertices;
        for (const Batch& batch : world->Draw().batches)
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        return vertices;
    }

    // Samples the first of every four vertices, which assumes quads of one colour. Text with an
    // effect has six vertices to a glyph and does not suit it.
    std::vector<Rgba> QuadColors() {
        std::vector<Rgba> colors;
        const std::vector<Vertex> vertices = Drawn();
        for (std::size_t i = 0; i < vertices.size(); i += 4) colors.push_back(vertices[i].color);
        return colors;
    }

    BlindRenderer renderer;
};

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

TEST_F(Widgets, AnImageTakesMissingSidesFromItsSprite) {
    const Vec2 native = world->FindSprite("button_close")->Size();
    SceneObject& panel = Show(R"(<Image name='Native' sprite='button_close'/>
        <Image name='Scaled' sprite='button_close' w='38'/><Image name='Sliced' sprite='button_green' w='300'/>)");
    EXPECT_EQ(panel.Find("Native").Size(), native);
    // Given only a width, the image derives its height from the sprite's proportions.
    EXPECT_FLOAT_EQ(panel.Find("Scaled").Size().y, native.y * 38 / native.x);
    EXPECT_EQ(panel.Find("Sliced").Size(), Vec2(300, world->FindSprite("button_green")->Size().y));

    for (Image* image : panel.AllBelow<Image>()) image->SetSprite(nullptr);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Widgets, TextDrawsAllOutlinesBeforeItsFillsAndFollowsChanges) {
    // The tag's opening brackets are escaped because the text stands in a markup attribute.
    auto& text = Show("<Text text='a &lt;color=#f00>b&lt;/color>' outline='#00f'/>").Find<Text>("Text");
    // Two glyphs give two outline quads and then two fills; the colour tag changes the fill of "b"
    // but not its outline.
    EXPECT_EQ(QuadColors(), (std::vector{kBlue, kBlue, kWhite, kRed}));
    text.outline = Color{1, 0, 0, 1};
    text.SetText("c");
    EXPECT_EQ(QuadColors(), (std::vector{kRed, kWhite}));
    world->SetRenderer(nullptr);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Widgets, TextIsDrawnPixelForPixelAtAnyDensityAndInScenes) {
    world.Build("<Object><Camera z='-10'/><Text text='鼎' size='40' x='0.123' scale='1.5'/></Object>");
    // The odd position and the scale of 1.5 would leave the glyph between pixels at both densities
    // if the text did not adjust to them.
    for (const float density : {0.75F, 2.0F}) {
        renderer.density = density;
        world->Draw();
        const Batch& batch = world->Draw().batches[0];
        const Vertex& left = batch.vertices[0];
        const Vertex& right = batch.vertices[1];
        EXPECT_NEAR(right.position.x - left.position.x, 57, 5);
        // The quad's width in screen pixels must equal the width of its piece of the texture, one
        // texel to a pixel.
        EXPECT_NEAR((right.position.x - left.position.x) * density,
                    (right.uv.x - left.uv.x) * batch.texture->bitmap.width, 0.01);
        EXPECT_NEAR(std::fmod(left.position.x * density, 1), 0.5, 0.01);
    }
}

TEST_F(Widgets, AnEffectRecoloursSixVerticesToEachGlyph) {
    struct SecondGlyphRed final : TextEffect {
        void Apply(std::vector<TextVertex>& vertices) const override {
            // Vertices 0 to 5 belong to the first glyph, so starting at 6 leaves that one white.
            for (std::size_t i = 6; i < vertices.size(); ++i) vertices[i].color = {1, 0, 0, 1};
        }
    };
    Show("<Text text='一二'/>").Find("Text").Add<SecondGlyphRed>();
    const std::vector<Vertex> vertices = Drawn();
    ASSERT_EQ(vertices.size(), 12U);
    EXPECT_EQ(vertices[5].color, kWhite);
    EXPECT_EQ(vertices[6].color, kRed);
}

TEST_F(Widgets, AKeyedTextFollowsTheLanguageUntilItIsOverwritten) {
    // The English entry is far too long for a box of 50 x 30, while the single Chinese character
    // fits.
    world.assets.files["strings/strings.tsv"] =
        "key\tChinese\tChineseTraditional\tEnglish\nk\t宝\t寶\tA very long treasure\n";
    auto& text = Show("<Text key='k' w='50' h='30'/>").Find<Text>("Text");
    Localisation::Instance().SetLanguage("ChineseTraditional");
    EXPECT_EQ(text.GetText(), "寶");
    EXPECT_FALSE(text.Overflows());
    Localisation::Instance().SetLanguage("English");
    EXPECT_TRUE(text.Overflows());

    // If the key still applied, the change of language would bring back the table's character, and
    // the emoji would no longer be reported.
    text.SetText("7\U0001F600");
    Localisation::Instance().SetLanguage("Chinese");
    EXPECT_EQ(text.MissingCharacters(), U"\U0001F600");
}

TEST_F(Widgets, AButtonSinksWhileHeldAndGreysWhenDisabled) {
    auto& button =
        Show("<Button sprite='button_green' w='200'><Text text='一' color='#f00'/></Button>").Find<Button>("Button");
    // The button's sprite is drawn first and its label last, so front() follows the sprite and
    // back() the label.
    const std::vector<Vertex> resting = Drawn();
    Press({0, 0});
    EXPECT_NE(Drawn().front().uv, resting.front().uv);
    EXPECT_EQ(Drawn().back().position.y, resting.back().position.y + 6);
    // 300 lies outside a button 200 wide; the pointer is still down, yet the button looks at rest
    // again.
    MoveTo({300, 0});
    EXPECT_EQ(Drawn().front().uv, resting.front().uv);
    EXPECT_EQ(Drawn().back().position, resting.back().position);

    button.SetInteractable(false);
    EXPECT_NE(Drawn().front().uv, resting.front().uv);
    // The label was pure red, so nearly equal red and green show that it has turned grey.
    EXPECT_NEAR(Drawn().back().color.r, Drawn().back().color.g, 10);
}

}  // namespace
