/*
 * Checks timers, comparisons of dates, and the writing of time spans and large amounts. The timer
 * tests step a world by hand, the date test fixes its clock, and the amount tests supply their own
 * unit table, so nothing depends on the machine's time or settings.
 */
#include "engine/core/Strings.h"
#include "engine/ui/text/Typeface.h"
#include "framework/display/Utils.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/time/TimeDifferenceManager.h"
#include "framework/time/TimerManager.h"
#include "support/TestWorld.h"

using testing::ElementsAre;

TEST(Timers, FireInRealTimeAfterTheirDelayAndThenEachPeriod) {
    // Steps last a quarter of a second, so the frame numbers count quarters. Without a delay the
    // first call waits for one period, and a period of 0 means a single call. A period of 0.3 is
    // reached on the second step, at 0.5, and counting starts afresh there, which gives 2, 4, 6,
    // 8; carrying the excess over would also give 3.
    const struct {
        float delay;
        float period;
        std::vector<int> quarterSeconds;
    } cases[] = {{0, 1, {4, 8}}, {1.5F, 0.25F, {6, 7, 8}}, {0, 0, {1}}, {0.5F, 0, {2}}, {0, 0.3F, {2, 4, 6, 8}}};
    for (const auto& each : cases) {
        TestWorld world;
        // Stops the game's time, which must not hold the timers up.
        world->SetTimeScale(0);
        std::vector<int> fired;
        TimerManager::Instance().CreateTimer("t", each.delay, each.period,
                                             [&] { fired.push_back(static_cast<int>(world->Time().frame)); });
        for (int i = 0; i < 8; ++i) world->Step(0.25F);
        EXPECT_EQ(fired, each.quarterSeconds) << "delay " << each.delay << ", period " << each.period;
    }
}

TEST(Timers, ANameStaysTakenUntilTheEndOfTheFrameOfItsRemoval) {
    TestWorld world;
    TimerManager& timers = TimerManager::Instance();
    std::string fired;
    timers.CreateTimer("t", 2, 0, [&] { fired += "removed "; });
    timers.AddToRemove("t");
    // The removal is only marked so far, so the name is still taken and no timer is made.
    EXPECT_EQ(timers.CreateTimer("t", 0, 0, [&] { fired += "duplicate "; }), nullptr);
    world.Step();
    // A timer may destroy itself and create another while its own callback runs.
    timers.CreateTimer("t", 0, 0, [&] {
        timers.DestroyTimer("t");
        timers.CreateTimer("next", 0, 0, [&] { fired += "next"; });
    });
    // Longer than the 2 seconds of the removed timer, which would otherwise be heard.
    world.Wait(3);
    EXPECT_EQ(fired, "next");
}

TEST(DeviceTime, TheSameDayTestComparesYearMonthAndDayApart) {
    TestWorld world;
    world.clock = ManualClock(DateTime::From({2026, 2, 10, 0, 1}));
    // 23:59 on the day before is only two minutes away and still another day, so the date decides
    // and not the time between.
    const std::pair<CivilTime, bool> cases[] = {{{2026, 2, 10}, true},  {{2026, 2, 9, 23, 59}, false},
                                                {{2025, 2, 10}, false}, {{2026, 2, 12}, true},
                                                {{2026, 3, 5}, false},  {{}, false}};
    for (const auto& [then, same] : cases) {
        EXPECT_EQ(TimeDifferenceManager::WhetherTheSameDays(DateTime::From(then)), same)
            << then.month << "-" << then.day;
    }
}

TEST(DeviceTime, SpansAreWrittenForCountdownsAndInWords) {
    const DateTime now = DateTime::From({2024, 5, 6, 12, 30});
    const auto countdown = [now](double seconds) {
        return TimeDifferenceManager::getDeltaTimeStr(now, now + TimeSpan::FromSeconds(seconds));
    };
    // A past end shows as zero, and fractions are cut off rather than rounded. Hours appear from
    // 3600 seconds on and run past a day: 93909 is 26 * 3600 + 5 * 60 + 9.
    EXPECT_THAT((std::vector{countdown(-5), countdown(3599.9), countdown(3600), countdown(93909)}),
                ElementsAre("00:00", "59:59", "01:00:00", "26:05:09"));
    // Parts that are zero are left out unless all are, and each part of a negative span carries
    // its own sign. Second2Minute never turns minutes into hours.
    EXPECT_THAT((std::vector{Utils::Second2Hours(3605), Utils::Second2Hours(0), Utils::Second2Hours(-65),
                             Utils::Second2Minute(6000)}),
                ElementsAre("1小时5秒", "0秒", "-1分-5秒", "100:00"));
    EXPECT_EQ(Utils::GetDimensionTimeFormat(now), "3024-05-06 12:30");
}

// Three heading lines come first, then the units from the largest threshold to the smallest.
constexpr const char* kUnits = "a\r\nb\r\nc\r\n1,1000000,M\r\n2,1000,K\r\n3,0,\r\n";

TEST(Amounts, ChooseTheirDecimalsBeforeRounding) {
    TestWorld world;
    world.assets.files["Config/NumShowConfig.csv"] = kUnits;
    // 99999 is 99.999 thousands, which earns one decimal before rounding makes it 100.0K; 100000
    // earns none. Amounts below zero get no unit, and -0.2 loses its sign.
    const std::pair<double, const char*> cases[] = {{0, "0"},          {-0.2, "0"},      {-1500, "-1500"},
                                                    {999, "999"},      {1000, "1.00K"},  {1125, "1.13K"},
                                                    {99999, "100.0K"}, {100000, "100K"}, {2.5e9, "2500M"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(GameModuleManager::CountToKorM(amount), text);
}

// The last separator is only the first byte of a two-byte character, so it must be replaced too or
// the text would not be valid UTF-8.
TEST(Amounts, TakeTheDevicesDecimalSeparatorWhereTheFontDrawsIt) {
    // The typeface has no Arabic letters, so the Arabic separator that Pashto uses gives way to a point.
    const std::pair<std::string, const char*> cases[] = {
        {".", "1.13K"}, {",", "1,13K"}, {"\u066B", "1.13K"}, {"", "1.13K"}, {"\xD9", "1.13K"}};
    for (const auto& [separator, text] : cases) {
        TestWorld world(separator);
        world.assets.files["Config/NumShowConfig.csv"] = kUnits;
        const std::string shown = GameModuleManager::CountToKorM(1125);
        EXPECT_EQ(shown, text) << "separator " << testing::PrintToString(separator);
        const std::optional<std::u32string> characters = Utf8Characters(shown);
        ASSERT_TRUE(characters) << shown;
        for (const char32_t character : *characters) EXPECT_TRUE(Typeface::Instance().CurrentFont().Has(character));
        EXPECT_EQ(GameModuleManager::CountToKorM(2.5e9), "2500M");
    }
}
