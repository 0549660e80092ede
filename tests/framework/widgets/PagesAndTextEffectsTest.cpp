/*
 * Drives real widgets built from small layouts and checks what a player would see: which page a
 * scroll view settles on, how a gradient shades text vertices, and which tags in a string turn
 * into sprites. The paging test plays drags by calling the handlers around a position set by hand,
 * then waits for the glide. The gradient test needs no world, since the effect works on a plain
 * list of vertices.
 */
#include "app/Components.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/text/FontGradient.h"
#include "framework/text/InlieText.h"
#include "framework/widgets/ScrollPageTool.h"
#include "support/TestWorld.h"

TEST(PagedScroll, ADragTurnsThePageOnlyPastItsThresholdAndAlwaysGlidesToAPage) {
    TestWorld world;
    RegisterFrameworkComponents(ComponentCatalog::Instance());
    SceneObject& panel = world.Build(R"(<Panel><ToggleSet name="Dots"/>
        <ScrollView name="Pages" direction="horizontal" w="200" h="200" component="ScrollPageTool" pageDot="@Dots" itemConnect="@Content" scrollRect="@">
        <Grid name="Content" rows="2" cell="100 100"/></ScrollView></Panel>)");
    auto& pages = panel.Find<ScrollPageTool>("Pages");
    auto& view = panel.Find<ScrollView>("Pages");
    // Ten items at 2 x 2 a page make three pages, which rest at 0, 0.5 and 1.
    pages.InitManager(10, {2, 2}, true, 0);
    ASSERT_EQ(panel.Find("Dots").ChildCount(), 3);

    // Each drag starts from the page where the last one ended. From page 0, 0.14 falls back and
    // 0.16 turns; from page 2 at 1.0, a release at 0.8 goes back to page 1.
    for (const auto& [releasedAt, page] : {std::pair{0.14F, 0}, {0.16F, 1}, {0.9F, 2}, {1.0F, 2}, {0.8F, 1}}) {
        pages.OnBeginDrag({});
        view.SetNormalisedPosition(releasedAt);
        pages.OnEndDrag({});
        world.Wait(1);
        EXPECT_FLOAT_EQ(view.NormalisedPosition(), 0.5F * static_cast<float>(page)) << releasedAt;
        EXPECT_TRUE(panel.Find("Dots").Child(page).Get<Toggle>().IsOn());
    }

    // Four items fill a single page, so the 5 passed last leaves the page at 0 and scrolling is
    // switched off.
    pages.InitManager(4, {2, 2}, true, 5);
    EXPECT_EQ(pages.GetPageNum(), 0);
    EXPECT_FALSE(view.IsEnabled());
}

TEST(TextEffects, AGradientRunsOverEachGroupOrOverTheWholeText) {
    using enum FontGradient::GradientType;
    using enum FontGradient::Whole;
    const struct {
        FontGradient::Whole whole;
        // With groups of two, the fifth vertex has no partner and keeps its starting -1. LeftSlope
        // averages both axes: vertex 1 is a quarter of the way across and at the top, so (0.75 +
        // 1) / 2 = 0.875.
        FontGradient::GradientType type;
        std::vector<float> brightness;
    } cases[] = {{Every, TopToDown, {0, 1, 0, 1, -1}},
                 {Every, LeftToRight, {1, 0, 1, 0, -1}},
                 {Whole, RightToLeft, {0, 0.25, 0.5, 0.75, 1}},
                 {Whole, LeftSlope, {0.5, 0.875, 0.25, 0.625, 0}}};
    for (const auto& each : cases) {
        std::vector<TextVertex> vertices;
        for (int i = 0; i < 5; ++i) vertices.push_back({{i, i % 2 * 4}, {-1, 0, 0, 1}});
        FontGradient gradient;
        gradient.m_Everyword = 2;
        gradient.m_Whole = each.whole;
        gradient.m_GradientType = each.type;
        gradient.Apply(vertices);
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(vertices[i].color.r, each.brightness[i]) << i;
    }
}

TEST(TextEffects, OnlyATagWithItsNoBreakSpaceBecomesASprite) {
    TestWorld world;
    SceneObject& label = world.Build("<Panel><Text/></Panel>").Child(0);
    auto& text = label.Add<InlieText>();
    text.SetText("pay <quad name=icon_coin size=24\u00A0width=1.5/> or <quad name=x size=1 width=1/>");
    // The tag starts after the 4 characters of "pay ", and its width is 24 * 1.5 = 36.
    EXPECT_THAT(text.Tags(), testing::ElementsAre(testing::FieldsAre("icon_coin", 4, Vec2{36, 24})));
    EXPECT_THAT(label.Get<Text>().GetText(), testing::EndsWith(" or <quad name=x size=1 width=1/>"));
}
