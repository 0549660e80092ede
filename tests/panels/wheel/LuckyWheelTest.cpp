/*
 * Spins the lucky wheel on tables written by the test, and checks the field it stops on, the prize
 * paid, the free-spin countdown and the video offer. A rigged table takes effect through a
 * restart, after which the wheel is opened again. Each payment check compares the purse with a
 * copy taken after that restart and before the spin. Several tests break a spin off by quitting,
 * pausing or moving the clock, and still expect exactly one payment.
 */
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "framework/adverts/SDKManager.h"
#include "support/GameTest.h"
#include "support/Tips.h"

namespace {

constexpr int kDice = 1002;
// Outlasts the slowest stop, 2.95 + 7 * 0.2 = 4.35 seconds, with time left for the prize to fly.
constexpr float kSpinAndFlight = 7;
/// Prizes as "itemType,itemID,itemValue". The gold dwarfs what the museum earns during a test.
const std::string kGold = "1,2,1000000";
// The fraction is dropped: 30.9 is shown as x30 and pays 30.
const std::string kDiamonds = "2,0,30.9";
const std::string kTwoDice = "3,1002,2";
const std::string kNothing = "4,0,0";

struct Purse {
    double gold = 0;
    double diamonds = 0;
    int dice = 0;
};

class LuckyWheelTest : public GameTest {
protected:
    /// Restarts, with a free spin, on a wheel that always stops on that prize.
    void RigWheel(int winner, const std::string& prize, int rows = 8) {
        // Three heading lines come before the data. Winner counts from 0 while the ID column
        // counts from 1, so winner 3 is the row with ID 4.
        std::string table = "-\r\n-\r\nID,weight,itemType,itemID,itemValue\r\n";
        for (int row = 0; row < rows; ++row) {
            // The other rows weigh 0 and hold a single diamond, so a wrong draw would show up in
            // the purse.
            table += fmt::format("{},{}\r\n", row + 1, row == winner ? "1000000," + prize : "0,2,0,1");
        }
        assets.files["Config/LuckyTurntableConfig.csv"] = table;
        // Six minutes outlast the five-minute countdown, so a free spin is ready even if the
        // previous round used one.
        Reopen(TimeSpan::FromMinutes(6));
    }

    void Reopen(TimeSpan away = {}) {
        Restart(away);
        OpenWheel();
    }

    void OpenWheel() {
        // Panels left open after a restart could cover the wheel button.
        for (LayerMenue layer : {LayerMenue::UI, LayerMenue::UI_TIP, LayerMenue::EVENT}) Panels().CloseUI(layer);
        game.Tap("WheelBtn");
        game.Wait(1);
    }

    void Spin() { game.Tap("UI_LuckyTurntable/StartBtn"); }

    // Taps the button and reports whether the panel went, so it is an action as well as a check:
    // when it succeeds, the wheel is closed afterwards.
    bool Closes() {
        game.Tap("UI_LuckyTurntable/CloseBtn");
        return !game.IsVisible("UI_LuckyTurntable");
    }

    bool StartLooksReady() const {
        return game.Find("UI_LuckyTurntable/StartBtn").Get<Image>().GetSprite() ==
               game.GetWorld().FindSprite("ui_cj_btt_01");
    }

    std::vector<int> SlotsShowing(const std::string& child) const {
        std::vector<int> slots;
        for (int slot = 0; slot < 8; ++slot) {
            if (game.IsVisible(fmt::format("Slot{}/{}", slot, child))) slots.push_back(slot);
        }
        return slots;
    }

    static std::int64_t Spins() { return Player().getAchieveCountByType(eAchieveType::LuckyTurn_N); }
    static Purse Held() { return {Player().Gold(), Player().Diamond(), Treasures().GetKnapsackPropNymber(kDice)}; }

    static void ExpectPaidOnce(const std::string& prize, const Purse& before) {
        // Gold prizes are multiples of the online income, so the expected sum is worked out from
        // the current income. The museum goes on earning meanwhile, hence the tolerance of a
        // thousandth of the jackpot; diamonds and dice must match exactly.
        const double jackpot = Player().OnlineIncome() * 1000000;
        EXPECT_NEAR(Held().gold - before.gold, prize == kGold ? jackpot : 0, jackpot / 1000);
        EXPECT_EQ(Held().diamonds - before.diamonds, prize == kDiamonds ? 30 : 0);
        EXPECT_EQ(Held().dice - before.dice, prize == kTwoDice ? 2 : 0);
    }
};

}  // namespace

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(LuckyWheelTest, StopsOnTheDrawnFieldAndPaysWhatItShows) {
    struct Case {
        int slot;
        std::string prize;
        std::string label;
        std::string tip;
        int slowSteps;
    };
    const std::string jackpot = "x" + GameModuleManager::CountToKorM(Player().OnlineIncome() * 1000000);
    // The slow steps grow by one for each field past slot 6, going round: slot 6 has 0, slot 7 has
    // 1, slot 0 has 2 and slot 5 has 7.
    for (const Case& each : {Case{0, kGold, jackpot, "", 2}, Case{6, kDiamonds, "x30", "", 0},
                             Case{5, kTwoDice, "x2", "恭喜获得2个遥控骰子", 7}, Case{7, kNothing, "", "谢谢惠顾", 1}}) {
        SCOPED_TRACE(each.prize);
        RigWheel(each.slot, each.prize);
        // A field without a label shows its tip text instead, and no other field may do so.
        if (each.label.empty()) {
            EXPECT_THAT(SlotsShowing("tipText"), ElementsAre(each.slot));
        } else {
            EXPECT_EQ(game.TextOf(fmt::format("Slot{}/text", each.slot)), each.label);
        }

        const Purse before = Held();
        Spin();
        const double start = game.GetWorld().Time().now;
        EXPECT_FALSE(Closes());
        game.Until("kuang");
        // The tolerance stays below half of a 0.2 second step, so one slow step too many or too
        // few fails.
        EXPECT_NEAR(game.GetWorld().Time().now - start, 2.95 + 0.2 * each.slowSteps, 0.09);
        EXPECT_THAT(SlotsShowing("kuang"), ElementsAre(each.slot));
        EXPECT_THAT(SlotsShowing("thisIcon"), ElementsAre(each.slot));
        EXPECT_FALSE(Closes());

        game.Wait(0.6F);
        if (!each.tip.empty()) {
            EXPECT_THAT(TipsShown(), Contains(each.tip));
        }
        EXPECT_TRUE(Closes());
        // The panel is already closed here, so the prize must arrive, once, without it.
        game.Wait(2);
        ExpectPaidOnce(each.prize, before);
    }
}

TEST_F(LuckyWheelTest, TheFreeSpinCountsOnceAndComesBackAfterItsCountdown) {
    const std::string redDot = "WheelBtn/WheelDot";
    OpenWheel();
    EXPECT_TRUE(game.IsVisible(redDot));
    EXPECT_TRUE(StartLooksReady());
    EXPECT_FALSE(game.IsVisible("VideoMark"));
    Spin();
    EXPECT_EQ(game.TextOf("FreeCD"), "05:00后免费");
    // This tap falls into the running spin and the next one into the button's cool-down. Neither
    // may spin or offer a video.
    Spin();
    game.Wait(6);
    Spin();
    EXPECT_FALSE(SDKManager::Instance().RewardCallback) << "no video is offered during the cool-down";
    EXPECT_FALSE(StartLooksReady());
    EXPECT_FALSE(game.IsVisible(redDot));
    game.Wait(4);
    // The waits of 6 and 4 seconds and the time around them have brought 05:00 down to 04:49.
    EXPECT_EQ(game.TextOf("FreeCD"), "04:49后免费");
    EXPECT_TRUE(StartLooksReady());

    Reopen();
    EXPECT_TRUE(game.IsVisible("VideoMark"));
    // The countdown is still running, so this tap leads to a video and the count stays at 1.
    Spin();
    EXPECT_EQ(Spins(), 1);
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::LuckyTurn_N), 1);

    game.GetClock().Advance(TimeSpan::FromMinutes(5));
    game.Step();
    EXPECT_FALSE(game.IsVisible("FreeCD"));
    EXPECT_TRUE(game.IsVisible(redDot));
    Spin();
    EXPECT_EQ(Spins(), 2);
}

TEST_F(LuckyWheelTest, AVideoSpinsOnlyWhenWatchedAndLeavesTheFreeSpinAlone) {
    RigWheel(2, kDiamonds);
    Spin();
    // Uses up the free spin and sits out the button's cool-down, so that the next tap asks for a
    // video.
    game.Wait(10);
    const DateTime nextFree = Player().FreeLuckyTurnTime();
    const Purse before = Held();
    const SDKManager& adverts = SDKManager::Instance();
    Spin();
    game.Wait(0.3F);
    EXPECT_THAT(TipsShown(), Contains(Localised("str_ads_is_coming")));
    adverts.LoadFailedCallback("", "");
    adverts.ClosedAdCallBack("");
    EXPECT_EQ(Spins(), 1);

    // The reward is reported twice, but only one spin may follow and only 30 diamonds may be paid.
    adverts.RewardCallback("", "", 1);
    adverts.RewardCallback("", "", 1);
    EXPECT_THAT(SlotsShowing("kuang"), IsEmpty());
    game.Wait(kSpinAndFlight);
    ExpectPaidOnce(kDiamonds, before);
    EXPECT_FALSE(StartLooksReady());
    game.Wait(2.5F);
    EXPECT_TRUE(StartLooksReady());
    EXPECT_EQ(Player().FreeLuckyTurnTime(), nextFree);

    EXPECT_TRUE(Closes());
    game.Step();
    // A reward that comes after the panel has closed must not count as a spin.
    adverts.RewardCallback("", "", 1);
    EXPECT_EQ(Spins(), 2);
}

TEST_F(LuckyWheelTest, QuittingDuringASpinKeepsThePrizeAndUsesUpTheSpin) {
    for (const std::string& prize : {kGold, kDiamonds, kTwoDice}) {
        SCOPED_TRACE(prize);
        RigWheel(3, prize);
        const Purse before = Held();
        Spin();
        // One second is well short of the earliest stop at 2.95, so the game restarts while the
        // wheel is still turning.
        game.Wait(1);
        Reopen();
        ExpectPaidOnce(prize, before);
        EXPECT_TRUE(game.IsVisible("FreeCD"));
    }
}

TEST_F(LuckyWheelTest, AnInterruptedSpinIsPaidAtOnceAndNotAgain) {
    const std::function<void()> interruptions[] = {[&] { game.GetWorld().SetPaused(true); },
                                                   [] { Panels().CloseAllUIInGuide(); }};
    for (const auto& interrupt : interruptions) {
        RigWheel(3, kDiamonds);
        const Purse before = Held();
        Spin();
        interrupt();
        // No time has passed since the interruption, so the payment cannot have waited for the
        // wheel. The second check, after a full spin's time, catches a second payment.
        ExpectPaidOnce(kDiamonds, before);
        game.GetWorld().SetPaused(false);
        game.Wait(kSpinAndFlight);
        ExpectPaidOnce(kDiamonds, before);
    }
}

TEST_F(LuckyWheelTest, ABadTableNeverTrapsThePlayer) {
    // The first item is no number and the second is a number the game cannot use. Both must be
    // logged by name and leave the panel closable.
    for (const std::string item : {"dice", "777"}) {
        RigWheel(1, "3," + item + ",2");
        Spin();
        game.Wait(kSpinAndFlight);
        EXPECT_ERROR_LOGGED(item);
        EXPECT_TRUE(Closes());
    }

    // Ten rows on a wheel of eight fields: the winner, index 9, has no field of its own but is
    // still paid.
    RigWheel(9, kDiamonds, 10);
    const Purse before = Held();
    Spin();
    game.Wait(kSpinAndFlight);
    ExpectPaidOnce(kDiamonds, before);
    EXPECT_TRUE(Closes());
}

TEST_F(LuckyWheelTest, ChangingTheClockNeitherDoublesNorSpoilsASpin) {
    RigWheel(4, kDiamonds);
    const Purse before = Held();
    Spin();
    game.GetClock().Advance(TimeSpan::FromMinutes(60));
    // The free spin is due again by the clock, but the first spin is still running, so this tap
    // must do nothing.
    Spin();
    game.GetClock().Advance(TimeSpan::FromMinutes(-180));
    game.Wait(kSpinAndFlight);
    ExpectPaidOnce(kDiamonds, before);

    Reopen();
    // The clock is now 60 - 180 = -120 minutes from the spin, and the free spin was due 5 minutes
    // after it. That leaves 125 minutes less the seconds played, so 02:04 and some seconds.
    EXPECT_THAT(game.TextOf("FreeCD"), testing::StartsWith("02:04:"));
    Spin();
    EXPECT_EQ(Spins(), 1);
    EXPECT_TRUE(Closes());

    // Being away for 125 minutes makes up for the clock set back, so the spin is free again.
    Reopen(TimeSpan::FromMinutes(125));
    Spin();
    EXPECT_EQ(Spins(), 2);
}
