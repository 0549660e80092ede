/*
 * Checks text from its markup down to its pixels: parsing colour tags, breaking and fitting lines,
 * placing pens, growing outlines and caching glyphs. The Typesetting fixture lays out text with a
 * real font, and Lines turns the result into a string in which "|" marks a new line. Expected
 * positions follow from a Chinese character being as wide as the font size. Outlines are compared
 * with a slow but exact calculation, and cached ones with glyphs drawn directly.
 */
#include <cmath>
#include <set>
#include <tuple>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphCache.h"
#include "engine/ui/text/GlyphEdge.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"
#include "support/Testing.h"

namespace {

class Typesetting : public testing::Test {
protected:
    TextLayout Set(std::string_view text, const TextFormat& format) const {
        return TextLayout::Of(RichText::Parse(text), font, format);
    }

    /// The characters that were placed, with "|" where a new line starts.
    static std::u32string Lines(const TextLayout& layout) {
        std::u32string lines;
        for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
            // A new line is recognised by a change in pen height. Spaces get no glyph, which is
            // why "an old" comes out as "anold" in the tests.
            if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += U'|';
            lines += layout.glyphs[i].character;
        }
        return lines;
    }

    // Must stay ahead of font, which is built from it.
    TestAssets assets;
    Font font{assets, Font::Script::Simplified};
};

TEST(RichText, ColourTagsNestAndAnythingElseIsText) {
    // The closing tags outnumber the opening ones by one. The surplus one is dropped without a
    // trace and "e" has no colour, just as "a" before the first tag.
    const RichText rich = RichText::Parse("a<color=#FF0000>宝<b><color=#00f>c</color></b>d</color></color>e");
    EXPECT_EQ(rich.characters, U"a宝cde");
    const Color red{1, 0, 0, 1};
    EXPECT_THAT(rich.colors, testing::ElementsAre(std::nullopt, red, Color{0, 0, 1, 1}, red, std::nullopt));

    // Unknown tags, a colour that can't be read and a lone "<" all stay in the text as they are.
    EXPECT_EQ(RichText::Parse("1<2 <i> <color=nope> <").characters, U"1<2 <i> <color=nope> <");
    // A stray continuation byte and a three-byte character cut short after two bytes each become
    // one replacement character, and the "z" between them survives.
    EXPECT_EQ(RichText::Parse("\x80z\xE5\xAE").characters, U"\uFFFDz\uFFFD");
}

TEST_F(Typesetting, BreaksLinesWhereTheLanguageAllows) {
    // At size 20 a line of 80 holds four Chinese characters. A comma may not begin a line, so it
    // takes the character before it along to the next. The run of digits has no place to break, so
    // it is cut and reported as overflowing.
    const struct {
        const char* text;
        const char32_t* lines;
        bool overflows;
    } cases[] = {
        {"沉睡三千年", U"沉睡三千|年", false}, {"沉睡三千，年", U"沉睡三|千，年", false},
        {"an old vase", U"anold|vase", false}, {"一\n二", U"一|二", false},
        {"1234567890", U"123456|7890", true},
    };
    for (const auto& [text, lines, overflows] : cases) {
        // Equal sizes rule out shrinking, and a box height of 0 sets no limit, so only the line
        // breaks can differ.
        const TextLayout layout = Set(text, {.box = {80, 0}, .fontSize = 20, .minFontSize = 20, .wrap = true});
        EXPECT_EQ(Lines(layout), lines) << text;
        EXPECT_EQ(layout.overflows, overflows) << text;
    }
}

TEST_F(Typesetting, BalancesLinesWithoutAddingOneOrCuttingAWord) {
    const TextFormat format{.box = {100, 0}, .fontSize = 20, .minFontSize = 20, .wrap = true, .balance = true};
    // Five characters fit on a line, so filling lines greedily would leave one alone on the
    // second. Balancing gives 3 and 3. In the next case it must not split the word to even things
    // out.
    EXPECT_EQ(Lines(Set("沉睡了三千年", format)), U"沉睡了|三千年");
    EXPECT_EQ(Lines(Set("1234567 89", format)), U"1234567|89");
}

TEST_F(Typesetting, BalancedChineseBreaksBetweenClausesWhereThereIsRoom) {
    TextFormat format{.box = {100, 0}, .fontSize = 20, .minFontSize = 20, .wrap = true, .balance = true};
    EXPECT_EQ(Lines(Set("好，我们走吧", format)), U"好，|我们走吧");
    // After the comma come six characters, one more than a line holds, so a break between the
    // clauses would need a third line. The text is split evenly into 4 and 4 instead.
    EXPECT_EQ(Lines(Set("好，我们这就走吧", format)), U"好，我们|这就走吧") << "the clause is longer than a line";
    // Two lines would do for nine characters, but three lines let each clause stand alone. The
    // height of 50 set below is too little for three lines of size 20.
    EXPECT_EQ(Lines(Set("好啊，走吧，出发！", format)), U"好啊，|走吧，|出发！");
    format.box.y = 50;
    EXPECT_EQ(Lines(Set("好啊，走吧，出发！", format)), U"好啊，走|吧，出发！") << "there is no room for a third line";
}

TEST_F(Typesetting, ShrinksNoFurtherThanNeededOrAllowed) {
    const auto fitted = [&](Vec2 box, bool wrap) {
        const TextLayout layout = Set("一二三四五六", {.box = box, .fontSize = 30, .minFontSize = 15, .wrap = wrap});
        return std::tuple(layout.fontSize, layout.lineCount, layout.overflows);
    };
    // Six characters of size 30 measure exactly 180, and an exact fit must not shrink.
    EXPECT_EQ(fitted({180, 30}, false), std::tuple(30, 1, false));
    // 125 / 6 is 20.8, so 20 is the largest whole size that fits on one line. With wrapping,
    // below, five characters of size 25 fill the 125 exactly.
    EXPECT_EQ(fitted({125, 100}, false), std::tuple(20, 1, false));
    EXPECT_EQ(fitted({125, 60}, true), std::tuple(25, 2, false));
    // Even at the minimum of 15 the line needs 90, so the size stops there and the overflow is
    // reported.
    EXPECT_EQ(fitted({60, 30}, false), std::tuple(15, 1, true));
    // A box without width or height sets no limit at all.
    EXPECT_EQ(fitted({0, 0}, true), std::tuple(30, 1, false));
}

TEST_F(Typesetting, AlignsEachLineInTheBox) {
    TextFormat format{.box = {200, 100}, .fontSize = 20, .minFontSize = 20, .lineSpacing = 1.5F, .align = {1, 1}};
    const TextLayout topRight = Set("一二 \n三", format);
    // The space at the end of the first line doesn't count, which leaves 2 * 20 = 40. The height
    // is one line of 20 plus a step of 1.5 * 20.
    EXPECT_EQ(topRight.size, Vec2(40, 50));
    EXPECT_EQ(topRight.glyphs[0].pen.x, 160);
    EXPECT_EQ(topRight.glyphs[2].pen.x, 180);
    // The block hangs from the top at 100, so its second line begins 30 lower at 70, and the pen
    // sits an ascent below that.
    EXPECT_FLOAT_EQ(topRight.glyphs[2].pen.y, 70 - 20 * Font::kAscent);

    format.align = {0.5F, 0};
    const Vec2 pen = Set("一", format).glyphs[0].pen;
    EXPECT_EQ(pen.x, 90);
    EXPECT_FLOAT_EQ(pen.y, 20 - 20 * Font::kAscent);
}

TEST_F(Typesetting, FontKnowsItsCharactersAndScripts) {
    EXPECT_TRUE(font.Has(U'鼎'));
    EXPECT_FALSE(font.Has(U'\U0001F600'));
    const GlyphImage plain = font.Rasterise(U'骨', 40);
    // The same character must be drawn in a different shape for each script.
    EXPECT_NE(plain.coverage, Font(assets, Font::Script::Traditional).Rasterise(U'骨', 40).coverage);
}

/// What a pixel's coverage should be: how far it lies within `spread` of the nearest inked pixel, measured along the
/// straight line and less that pixel's own coverage.
std::uint8_t ExactlyGrown(const GlyphImage& fill, float spread, int x, int y) {
    // Starts one beyond the spread, so a pixel with no ink in reach ends up at 0 after the clamp.
    float nearest = spread + 1;
    for (int inkY = 0; inkY < fill.height; ++inkY) {
        for (int inkX = 0; inkX < fill.width; ++inkX) {
            const std::uint8_t ink = fill.coverage[inkY * fill.width + inkX];
            // A fully inked pixel shortens the distance by 1. With a spread of 3, one that is 3
            // away gives 3 - (3 - 1) = 1, full coverage, and one that is 4 away gives 0.
            if (ink != 0) nearest = std::min(nearest, std::hypot(float(x - inkX), float(y - inkY)) - ink / 255.0F);
        }
    }
    return static_cast<std::uint8_t>(std::clamp(spread - nearest, 0.0F, 1.0F) * 255 + 0.5F);
}

TEST_F(Typesetting, AnOutlineIsTheGlyphGrownEvenlyOnAllSides) {
    for (const auto& [character, size, spread] :
         {std::tuple{U'骨', 40.0F, 3.0F}, {U'必', 26, 6.5F}, {U'g', 30, 1.25F}}) {
        const GlyphImage fill = font.Rasterise(character, size);
        const GlyphImage grown = GrowGlyph(fill, spread);
        // A spread of 1.25 needs a margin of 2 whole pixels on each side. The top rises by the
        // margin while the left falls, because top is measured upwards.
        const int grow = static_cast<int>(std::ceil(spread));
        ASSERT_EQ(std::tuple(grown.width, grown.height, grown.left, grown.top),
                  std::tuple(fill.width + 2 * grow, fill.height + 2 * grow, fill.left - grow, fill.top + grow));
        int furthestApart = 0;
        double apart = 0;
        for (int y = 0; y < grown.height; ++y) {
            for (int x = 0; x < grown.width; ++x) {
                // Taking off the margin turns a pixel of the grown image into the glyph's own
                // coordinates, which go negative in the left and upper margins.
                const int difference =
                    std::abs(grown.coverage[y * grown.width + x] - ExactlyGrown(fill, spread, x - grow, y - grow));
                furthestApart = std::max(furthestApart, difference);
                apart += difference;
            }
        }
        // The chamfer's way round a corner, at most a pixel beyond the spread, is about 2 % longer than the straight
        // line.
        EXPECT_LE(furthestApart, 0.025 * (spread + 1) * 255 + 1) << static_cast<int>(character);
        // The bound above allows for single pixels, while this one keeps the average error below 2
        // of 255.
        EXPECT_LT(apart / grown.coverage.size(), 2) << static_cast<int>(character);
    }
    // A space has no ink to grow from, so it stays empty and gets no margin either.
    EXPECT_EQ(GrowGlyph(font.Rasterise(U' ', 40), 3).coverage.size(), 0U);
}

TEST_F(Typesetting, TheCacheGrowsAnOutlineFromTheFillThatItKeeps) {
    GlyphCache cache(256, 256);
    cache.StartFrame();
    // This reference is used again after the second Find, so adding a glyph must not move the
    // entries already in the cache.
    const CachedGlyph& fill = cache.Find(font, U'鼎', {.size = 30});
    const CachedGlyph& outline = cache.Find(font, U'鼎', {.size = 30, .spread = 2.5F});
    const GlyphImage expected = GrowGlyph(font.Rasterise(U'鼎', 30), 2.5F);
    ASSERT_EQ(outline.page, fill.page);
    ASSERT_EQ(std::tuple(outline.width, outline.height, outline.left, outline.top),
              std::tuple(expected.width, expected.height, expected.left, expected.top));
    std::vector<std::uint8_t> onPage;
    for (int y = 0; y < outline.height; ++y) {
        for (int x = 0; x < outline.width; ++x)
            onPage.push_back(outline.page->bitmap.At(outline.pageLeft + x, outline.pageTop + y).a);
    }
    // Equality has to be exact here: the outline on the page must match one grown from a freshly
    // drawn glyph, byte for byte.
    EXPECT_EQ(onPage, expected.coverage);
}

TEST_F(Typesetting, FullGlyphCacheKeepsTheFrameValidAndThenStartsAfresh) {
    GlyphCache cache(64, 64);
    const auto drawFrame = [&](std::u32string_view characters) {
        cache.StartFrame();
        // Page and corner together identify a place. If a glyph took another's place within the
        // frame, the set would end up smaller than the number of characters.
        std::set<std::tuple<const Texture*, float, float>> places;
        for (const char32_t character : characters) {
            const CachedGlyph& glyph = cache.Find(font, character, {.size = 28});
            places.emplace(glyph.page, glyph.quad.uvTopLeft.x, glyph.quad.uvTopLeft.y);
            EXPECT_LE(std::max(glyph.quad.uvBottomRight.x, glyph.quad.uvBottomRight.y), 1);
        }
        EXPECT_EQ(places.size(), characters.size());
        return cache.Generation();
    };
    EXPECT_EQ(drawFrame(U"博物"), 0);
    // Six glyphs are too many for one page of 64 by 64, but those already handed out in this frame
    // must stay valid, so a second page is added and the generation stays.
    EXPECT_EQ(drawFrame(U"博物馆青铜鼎"), 0);
    // The fresh start waits for the frame after the one that ran out of room.
    EXPECT_EQ(drawFrame(U"博物馆青铜鼎"), 1);
    EXPECT_EQ(drawFrame(U"博物馆青铜鼎"), 1) << "a frame that needs two pages keeps them";
    // Eight different characters again don't fit beside the old ones. As before, the generation
    // changes only in the following frame.
    EXPECT_EQ(drawFrame(U"黄金面具守护猫像"), 1);
    EXPECT_EQ(drawFrame(U"黄金"), 2);
}

}  // namespace
