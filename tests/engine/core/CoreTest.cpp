/*
 * Tests the small core types without a scene: reading colours, numbers and UTF-8, dates, random
 * picks, placements and signals. The readers share one rule: text is taken whole or refused, and
 * never read in part.
 */
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Strings.h"
#include "support/Testing.h"

TEST(Color, ReadsEveryWrittenFormAndRefusesTheRest) {
    const Color red{1, 0, 0, 1};
    for (const char* text : {"#f00", "#F00F", "#ff0000", "#FF0000ff", "Red"})
        EXPECT_EQ(Color::Parse(text), red) << text;
    // The last one has the right length, but a number reader could take its minus for a sign.
    for (const char* text : {"", "#", "#ff000", "#gg0000", "ff0000", "#-f0"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseNumber<float>(" +1.5 "), 1.5F);
    // The last value does not fit into an int and must be refused, not cut down.
    for (const char* text : {"", "1.5", "+-1", "12x", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
    // Infinity and NaN are words that the standard number readers accept, and 1e99 is too large
    // for a float.
    for (const char* text : {"inf", "-Infinity", "nan", "1e99"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
}

TEST(Strings, Utf8IsReadWholeOrNotAtAll) {
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(Utf8Characters("a\u066B\u4E2D\U0001F600"), U"a\u066B\u4E2D\U0001F600");
    // Empty text is valid and gives an empty result, which is not the same as a refusal.
    EXPECT_EQ(Utf8Characters(""), U"");
    // A lone lead byte, a lone continuation, a cut sequence, overlong slashes, a surrogate and a value past U+10FFFF.
    for (const char* text :
         {"\xD9", "\xAB", "1\xE4\xB8", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(Utf8Characters(text)) << testing::PrintToString(std::string(text));
}

TEST(DateTime, CountsTicksFromTheYearOne) {
    // A tick is 100 ns: 719,162 days of 86,400 s at ten million ticks each.
    EXPECT_EQ(DateTime::From({1970, 1, 1}).ticks, 621'355'968'000'000'000);
    const CivilTime leap = (DateTime::From({2024, 2, 28, 23, 59, 59}) + TimeSpan::FromSeconds(2)).Civil();
    EXPECT_THAT(leap, testing::FieldsAre(2024, 2, 29, 0, 0, 1));
}

TEST(Random, RangesLeaveOutTheirUpperEnd) {
    Random random(7);
    std::map<int, int> counts;
    for (int i = 0; i < 600; ++i) ++counts[random.Range(1, 7)];
    EXPECT_EQ(counts.size(), 6U);
    EXPECT_EQ(counts.begin()->first, 1);
    // An empty range gives its lower end, whereas picking from an empty list fails.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_FAILS_WITH(random.Pick(std::vector<int>{}), "empty list");
}

TEST(Affine, InverseUndoesATurnedAndScaledPlacement) {
    // The uneven and negative scale rules out an inverse that merely turns back.
    const Affine placement = Affine::From({1, 2, 3}, {90, 20, 45}, {2, -1, 3});
    EXPECT_LT(Length(placement.Inverse().Point(placement.Point({4, 5, 6})) - Vec3{4, 5, 6}), 1e-4F);
}

TEST(Signal, AnActionMayReplaceItselfWhileItRuns) {
    Signal<> signal;
    std::string calls;
    signal.Add([&] {
        // Set replaces the action that is running, which still uses its capture afterwards. The
        // call under way finishes with the old actions, "a" and "b"; the next one runs only "c".
        signal.Set([&] { calls += 'c'; });
        calls += 'a';
    });
    signal.Add([&] { calls += 'b'; });
    signal();
    signal();
    EXPECT_EQ(calls, "abc");
}
