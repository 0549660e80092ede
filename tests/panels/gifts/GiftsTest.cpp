/*
 * Plays the gifts through the game's own screen and checks that each is paid once and in the
 * promised amount: a seven-day sign-in, doubled income, a diamond gift and gold for time away.
 * Taps go through the game driver, while the end, failure or early close of a video is reported by
 * calling the SDKManager callbacks by hand. Balances are read before an action and again after a
 * wait long enough for the reward to land. Expected amounts come from the config, and restarts
 * move the clock to imitate later visits.
 */
#include "config/ProgressTables.h"
#include "framework/adverts/SDKManager.h"
#include "framework/scenes/CSceneManager.h"
#include "panels/gifts/UI_GainDiamond.h"
#include "support/GameTest.h"
#include "support/Tips.h"

namespace {

// Rewards are credited when they land and not when they are claimed, so a balance read sooner
// could still be the old one.
constexpr float kFlightSeconds = 2;

class Gifts : public GameTest {
protected:
    static const GlobalConfigData& Global() { return GameModuleManager::GlobalData(); }
    // Reports a video watched to its end. Some tests call it twice to show that a second report
    // pays nothing more.
    static void FinishVideo() { SDKManager::Instance().RewardCallback("", "", 1); }

    /// Taps a video button and sees that the notice, a failure and an early close all leave its panel open.
    void AskForVideo(const std::string& button) {
        TapAndSettle(button);
        EXPECT_THAT(TipsShown(), testing::Contains("视频功能暂未开放"));
        // Neither report may shut the panel, and the request outlives both: callers go on to
        // FinishVideo without tapping the button again.
        SDKManager::Instance().LoadFailedCallback("", "");
        SDKManager::Instance().ClosedAdCallBack("");
        game.Wait(kFlightSeconds);
        EXPECT_TRUE(game.IsVisible(button));
    }

    // The 0.3 seconds let a panel finish opening or closing, so that the next check reads the
    // state the tap led to.
    void TapAndSettle(const std::string& path) {
        game.Tap(path);
        game.Wait(0.3F);
    }

    /// What the action brings in gold, once it has flown in. No visitor has paid so soon after a start.
    double GoldFrom(const Callback<>& action) {
        // Taken before the action, which may itself wait, as AskForVideo does; gold that arrives
        // during it is counted too.
        const double before = Player().Gold();
        action();
        game.Wait(kFlightSeconds);
        return Player().Gold() - before;
    }
};

class SignIn : public Gifts {
protected:
    /// A letter a day: 'x' claimed, '!' today's, '.' to come.
    std::string Marks() const {
        std::string marks;
        for (int day = 1; day <= 7; ++day) {
            const std::string card = fmt::format("Day{}/", day);
            // Today's mark is looked for first and wins over a claimed one. With three days
            // claimed the result is "xxx!..." before the fourth claim and "xxxx..." after it.
            marks += game.IsVisible(card + "Today") ? '!' : (game.IsVisible(card + "Claimed") ? 'x' : '.');
        }
        return marks;
    }
};

TEST_F(SignIn, RunsThroughSevenDaysWhateverTheGapsAndBeginsAgain) {
    for (int visit = 0; visit < 8; ++visit) {
        SCOPED_TRACE(visit);
        // The eighth visit has 7 % 7 = 0, so it expects the first day's gift again and a card row
        // without old claims.
        const std::size_t before = visit % 7;
        const SingleInConfigData day = *Table<SingleInConfigDatabase>().FindAll()[before];
        const bool paysGold = day.itemType == 1;
        // For item type 1 the table holds a multiple of the online income; otherwise its value is
        // the number of diamonds itself.
        const double amount = paysGold ? Player().OnlineIncome() * day.itemValue : day.itemValue;
        const double diamonds = Player().Diamond();
        ASSERT_GT(amount, 0);

        EXPECT_TRUE(game.IsVisible("SignInDot"));
        TapAndSettle("UI_Main/SignInBtn");
        EXPECT_EQ(Marks(), std::string(before, 'x') + "!" + std::string(6 - before, '.'));
        EXPECT_EQ(game.TextOf(fmt::format("Day{}/Amount", before + 1)), "x" + GameModuleManager::CountToKorM(amount));
        EXPECT_NEAR(GoldFrom([this] { game.Tap("UI_SingleIn/ClaimBtn"); }), paysGold ? amount : 0, 1e-6);
        EXPECT_EQ(Player().Diamond() - diamonds, paysGold ? 0 : amount);
        EXPECT_FALSE(game.IsVisible("SignInDot"));
        // Stays at 1 on each visit instead of adding up, because the task counters start afresh on
        // a new day.
        EXPECT_EQ(Player().getTaskCountByType(eTaskType::Sigin_N), 1);

        TapAndSettle("UI_SingleIn/CloseBtn");
        TapAndSettle("UI_Main/SignInBtn");
        EXPECT_EQ(Marks(), std::string(before + 1, 'x') + std::string(6 - before, '.'));
        EXPECT_FALSE(game.IsVisible("UI_SingleIn/ClaimBtn"));
        EXPECT_TRUE(game.IsVisible("ClaimedToday"));
        // Forty days pass after the third visit, yet the next one must offer the fourth day: a gap
        // neither skips a day nor starts the run over.
        Restart(TimeSpan::FromDays(visit == 2 ? 40 : 1));
    }
}

TEST_F(SignIn, IsNotDueAgainAfterARestartOrWithTheClockSetBack) {
    // With these five days in hand, the later step back of 72 hours still lands after the game's
    // first start.
    Restart(TimeSpan::FromDays(5));
    TapAndSettle("UI_Main/SignInBtn");
    game.Tap("UI_SingleIn/ClaimBtn");
    // Two hours on is still the day of the claim. Three days back is a different date, but an
    // earlier one, and must not make a gift due.
    for (const double hours : {2, -72}) {
        Restart(TimeSpan::FromHours(hours));
        EXPECT_FALSE(game.IsVisible("SignInDot"));
        TapAndSettle("UI_Main/SignInBtn");
        EXPECT_EQ(Marks(), "x......");
        EXPECT_FALSE(game.IsVisible("UI_SingleIn/ClaimBtn"));
    }
}

TEST_F(SignIn, AVideoMultipliesTheGiftButNeverAddsASecondOne) {
    const float gift = Table<SingleInConfigDatabase>().Require(1).itemValue;
    TapAndSettle("UI_Main/SignInBtn");
    AskForVideo("UI_SingleIn/DoubleBtn");
    EXPECT_EQ(Player().Diamond(), 0);
    // The second report has to leave all three results alone: the multiplied gift, the single mark
    // and the single counted sign-in.
    FinishVideo();
    FinishVideo();
    game.Wait(kFlightSeconds);
    EXPECT_EQ(Player().Diamond(), gift * Global().SingleInAdsRate);
    EXPECT_EQ(Marks(), "x......");
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::Sigin_N), 1);
}

TEST_F(Gifts, DoubleIncomeStartsNowOrExtendsTheRunningSpell) {
    const TimeSpan spell = TimeSpan::FromSeconds(Global().DoubleIncomeEffLast);
    DateTime end;
    // The first pass starts a spell and the second extends it while it runs. The end carries over,
    // so the second pass expects the first end plus a spell, not the present plus a spell.
    for (const bool running : {false, true}) {
        // Opened directly, because the main screen's button opens nothing while income is doubled.
        game.Open("UI_DoubleIncome");
        game.Wait(0.3F);
        EXPECT_THAT(game.TextOf("UI_DoubleIncome/Offer"),
                    testing::HasSubstr(fmt::format("，{}秒", spell.TotalSeconds())));
        AskForVideo("UI_DoubleIncome/DoubleBtn");
        EXPECT_EQ(Player().IsInDoubleIncomeTime(), running);
        // The time is read right before the video ends, with no frame between, which is what
        // allows an exact comparison below.
        end = (running ? end : game.GetWorld().Now()) + spell;
        FinishVideo();
        EXPECT_EQ(Player().DoubleIncomeTime(), end);
        game.Gone("UI_DoubleIncome", 1);
        game.Until("UI_Main/Doubling", 2);
    }
}

TEST_F(Gifts, DecliningDoubleIncomeEndsTheOffer) {
    auto& global = const_cast<GlobalConfigData&>(Global());
    // The cast changes the live config. Rate 1 makes the offer certain, and with a wait of 3 it
    // has to appear within the four seconds allowed.
    global.DoubleIncomeRate = 1;
    global.DoubleIncomeCD = 3;
    Panels().SendUIEvent(GameEvent::REFRESH_DOUBLE_CD);
    game.Until("UI_Main/DoubleIncomeBtn", 4);
    TapAndSettle("UI_Main/DoubleIncomeBtn");
    TapAndSettle("UI_DoubleIncome/CloseBtn");
    EXPECT_FALSE(game.IsVisible("UI_DoubleIncome"));
    EXPECT_FALSE(game.IsVisible("UI_Main/DoubleIncomeBtn"));
    EXPECT_FALSE(Player().IsInDoubleIncomeTime());
}

TEST_F(Gifts, TheDiamondGiftPaysOnceAndOnlyForAWatchedVideo) {
    TapAndSettle("MoneyBar/DiamondAdd");
    // The range is made of the first and last entries, so counts of 10, 20 and 30 would read
    // 10～30.
    EXPECT_THAT(game.TextOf("UI_GainDiamond/Reward"),
                testing::HasSubstr(fmt::format("{}～{}", Global().AdsDCount.front(), Global().AdsDCount.back())));
    AskForVideo("UI_GainDiamond/GainBtn");
    EXPECT_EQ(Player().Diamond(), 0);
    FinishVideo();
    game.Gone("UI_GainDiamond", 1);
    game.Wait(kFlightSeconds);
    // Which gift comes is up to the draw, so the test keeps what was paid and asks just that the
    // table lists it.
    const double gift = Player().Diamond();
    EXPECT_THAT(Global().AdsDCount, testing::Contains(gift));

    FinishVideo();
    game.Wait(kFlightSeconds);
    EXPECT_EQ(Player().Diamond(), gift);
    TapAndSettle("MoneyBar/DiamondAdd");
    TapAndSettle("UI_GainDiamond/CloseBtn");
    EXPECT_FALSE(game.IsVisible("UI_GainDiamond"));
}

TEST(DiamondGift, IsTheFirstWhoseRunningWeightReachesTheRoll) {
    GlobalConfigData global;
    // A config in which no counts have been set gives 0.
    EXPECT_EQ(UI_GainDiamond::GiftFor(global, 0), 0);
    global.AdsDCount = {10, 20, 30};
    // The running weights are 0, 5 and 10. Roll 0 is reached by the first entry although its
    // weight is 0, rolls 1 to 5 stop at the second, and 6 to 9 go on to the third.
    global.AdsDWeight = {0, 5, 5};
    for (const auto& [roll, gift] : {std::pair{0, 10}, {1, 20}, {5, 20}, {6, 30}, {9, 30}}) {
        EXPECT_EQ(UI_GainDiamond::GiftFor(global, roll), gift) << roll;
    }
}

class OfflineReward : public Gifts {
protected:
    void ComeBackAfter(double minutes) {
        game.Restart(TimeSpan::FromMinutes(minutes));
        EnterMuseum(game);
    }

    bool Opens() {
        // The panel does not come up at once, so a false result means that it stayed away for 0.6
        // seconds.
        game.Wait(0.6F);
        return game.IsVisible("UI_OffLineReward");
    }

    // Turns minutes into seconds and rounds down: 1.5 minutes at an income of 2 give 1.5 * 60 * 2
    // = 180.
    static double GoldFor(double minutes) { return std::floor(minutes * 60 * Player().OfflineIncome()); }
};

TEST_F(OfflineReward, PaysForAnAbsenceOfAMinuteOrMoreUpToTheCap) {
    EXPECT_FALSE(Opens());
    const double cap = Global().BaseOffRewardTime;
    // Pairs the minutes away with the minutes paid. Under a minute and a clock set back by 600
    // minutes pay nothing, while 10000 minutes are cut to the cap.
    for (const auto& [away, paid] : {std::pair{0.9, 0.0}, {-600, 0}, {1.5, 1.5}, {30, 30}, {10000, cap}}) {
        SCOPED_TRACE(away);
        ComeBackAfter(away);
        ASSERT_EQ(Opens(), paid > 0);
        if (paid == 0) continue;
        const std::string shown = game.TextOf("UI_OffLineReward/Amount");
        const double gold = GoldFrom([this] { game.Tap("UI_OffLineReward/ClaimBtn"); });
        // Starting takes a frame or two, which count as time away.
        EXPECT_NEAR(gold, GoldFor(paid), Player().OfflineIncome());
        // Compared with the gold that really came, since the extra frames of the start are in both
        // numbers.
        EXPECT_EQ(shown, "X " + GameModuleManager::CountToKorM(gold));
    }

    // A change of scene is not an absence, so coming back to the museum this way must bring no
    // second reward.
    CSceneManager::Instance().ChangeScene("MainScene");
    game.Gone("UI_Loading");
    EXPECT_FALSE(Opens());
}

TEST_F(OfflineReward, AVideoMultipliesIt) {
    ComeBackAfter(10000);
    ASSERT_TRUE(Opens());
    EXPECT_EQ(GoldFrom([this] { AskForVideo("UI_OffLineReward/DoubleBtn"); }), 0);
    // Exact, unlike the test above: beyond the cap the extra frames of a start add nothing.
    EXPECT_EQ(GoldFrom(FinishVideo), GoldFor(Global().BaseOffRewardTime) * Global().OffRewardAdsRate);
    EXPECT_FALSE(Opens());
}

TEST_F(OfflineReward, WaitsForOtherPanelsAndIsPaidHoweverItEnds) {
    // Neither ending taps the claim button. One closes all panels and the other quits with the
    // reward still open, and both must pay the plain amount.
    const Callback<> endings[] = {[] { Panels().CloseAllUIInGuide(); }, [this] { Restart(); }};
    for (const Callback<>& end : endings) {
        ComeBackAfter(10000);
        // Opened before the reward has come up, this panel holds it back until it is closed.
        game.Tap("UI_Main/SignInBtn");
        EXPECT_FALSE(Opens());
        game.Tap("UI_SingleIn/CloseBtn");
        ASSERT_TRUE(Opens());
        EXPECT_EQ(GoldFrom(end), GoldFor(Global().BaseOffRewardTime));
    }
}

TEST_F(OfflineReward, ComesAfterALevelUpThatWasDueAtTheStart) {
    // Restarts without entering the museum, so that the influence for the next level is complete
    // before the main screen is there to announce it.
    game.Restart(TimeSpan::FromHours(1));
    Player().playerDataAccountExp(Player().GetLevelUpDate()->MaxEffect - static_cast<int>(Player().Influence()));
    EnterMuseum(game);
    // The level panel ignores taps in its first second.
    game.Wait(1);
    EXPECT_FALSE(Opens());
    game.Tap("UI_MuseumUpgrade/blackbg");
    game.Until("UI_OffLineReward", 2);
}

TEST(OfflineRewardOfANewPlayer, WaitsWhileATutorialStepIsShowing) {
    Playtest game;
    EnterMuseum(game);
    game.Restart(TimeSpan::FromHours(1));
    EnterMuseum(game);
    game.Wait(3);
    // Without a guide on the screen, the next check would say nothing about waiting for one.
    ASSERT_TRUE(game.IsVisible("UI_Guide"));
    EXPECT_FALSE(game.IsVisible("UI_OffLineReward"));
    UIManager::Instance().CloseUI(LayerMenue::GUIDE);
    game.Until("UI_OffLineReward", 1);
}

}  // namespace
