/*
 * Tests in which order objects are drawn, and how the painter gathers quads into batches without
 * changing what covers what. The first test reads the order from names that the drawables note
 * down as they are drawn; the second looks at the batches themselves.
 */
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/scene/layout/ComponentCatalog.h"
#include "support/TestWorld.h"

/// Adds its object's name to a line when it is drawn.
struct Signature : Drawable {
    static void Describe(Bindings<Signature>& bind) { bind.Base<Drawable>(); }
    void Draw(Painter& /*painter*/) override { *line += Object().name + " "; }

    inline static PerWorld<std::string> line{""};
};

TEST(DrawOrder, ADepthBandSortsByFootUntilACurtainSplitsIt) {
    TestWorld world;
    ComponentCatalog::Instance().Add<Signature>();
    SceneObject& root = world.Build(R"(<DepthBand from="11" to="999"><Camera/>
        <Panel order="2"><Signature name="tip"/></Panel><Panel order="1"><Signature name="menu"/></Panel>
        <Signature name="near" order="12" y="-1"/><Signature name="far" order="70" y="3"/>
        <Foot><Signature name="vase" order="52" y="5"/><Signature name="stand" order="51"/></Foot>
        <Signature name="floor" y="-9"/><Signature name="mask" order="50" curtain="true" active="false"/></DepthBand>)");
    world->Draw();
    // The floor has no order within the band and comes first. Inside the band a higher y is drawn
    // earlier, and the two pieces under the foot go together at its y of 0, sorted by their own
    // order. Panels follow by order.
    EXPECT_EQ(std::exchange(*Signature::line, ""), "floor far stand vase near menu tip ");
    root.Find("mask").Show();
    world->Draw();
    // The curtain at 50 parts the band: "near" with 12 stays below it, the orders above 50 come
    // after it, and each side is sorted by foot on its own.
    EXPECT_EQ(*Signature::line, "floor near mask far stand vase menu tip ");
}

TEST(DrawOrder, AQuadJoinsAnEarlierBatchOnlyWhenNothingInBetweenOverlapsIt) {
    const Texture art;
    const Texture glyphs;
    Painter painter;
    painter.Begin({750, 1334}, 1);
    const auto draw = [&painter](const Texture& texture, float x) {
        const Vertex corners[] = {{{x, 0}}, {{x + 50, 0}}, {{x + 50, 50}}, {{x, 50}}};
        painter.DrawQuads(texture, corners);
    };
    for (const float x : {0.0F, 100.0F, 200.0F, 9000.0F}) {
        draw(art, x);
        draw(glyphs, x);
    }
    ASSERT_EQ(painter.Batches().size(), 2U);
    // Three visible quads of six indices each; the one at 9000 is dropped.
    EXPECT_EQ(painter.Batches()[0].indices.size(), 18U) << "what is off screen is left out";

    // This covers part of the glyph quad at 100 to 150, so joining the first batch would put it
    // underneath.
    draw(art, 120);
    EXPECT_EQ(painter.Batches().size(), 3U);
    painter.clip = Rect{{0, 0}, {420, 100}};
    draw(art, 400);
    // The clip is given with y up and kept with y down: 1334 - 100 = 1234.
    EXPECT_EQ(painter.Batches().back().clip, (Rect{{0, 1234}, {420, 1334}}));
}
