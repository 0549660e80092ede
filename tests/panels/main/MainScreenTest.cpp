/*
 * Plays the main screen as a player would: the two upgrade bars, the buttons, red dots and
 * countdowns, level announcements, flying rewards, timed offers, the flying bonus and the passing
 * remarks. Tests set the player's state or change the live config, let game time run and read
 * texts, sprites and visibility from the scene. Much depends on delays, as the bars hear of new
 * gold about a second late and rewards are credited on landing. BlankTutorial takes the place of
 * the guide panel where something has to wait for a tutorial.
 */
#include <set>

#include "config/MuseumTables.h"
#include "config/ProgressTables.h"
#include "engine/scene/layout/ComponentCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "framework/adverts/SDKManager.h"
#include "framework/scenes/CSceneManager.h"
#include "museum/Tutorial.h"
#include "panels/main/Barrage.h"
#include "panels/main/FlyingBonus.h"
#include "panels/main/UI_Main.h"
#include "support/GameTest.h"
#include "support/Tips.h"

/// A tutorial overlay that shows nothing and stays until it is closed.
class BlankTutorial final : public UIBase, public Tutorial {
public:
    // Puts it on the layer that the tests close when the tutorial is to end.
    void Init() override { SetLayer(LayerMenue::GUIDE); }
    // Counts the calls instead of moving on, so that a test can tell whether the main screen ended
    // the step.
    void OnClickBtnClickGuide() override { ++advances; }
    SceneObject* GetObj(std::string_view) const override { return nullptr; }
    int GetmGuideId() const override { return step; }
    // Says that it is not showing even while it is open. Level announcements wait for it all the
    // same, so being open is enough to hold them back.
    bool IsShow() const override { return false; }
    void figureSetmessage(const CharacterConfigData&) override {}

    // The answer of GetmGuideId, set by a test to pretend that a certain step is running.
    int step = 0;
    int advances = 0;
};

namespace {

/// The museum has no exhibit on show, so its gold changes only by what a test does.
class MainScreen : public GameTest {
protected:
    // Drops the const so that tests can change the config of the running game without a restart.
    static GlobalConfigData& Global() { return const_cast<GlobalConfigData&>(GameModuleManager::GlobalData()); }
    static const ExhibitConfigData& Level(int level) { return Table<ExhibitConfigDatabase>().Require(level); }
    static std::string Short(double amount) { return GameModuleManager::CountToKorM(amount); }

    /// Sets the gold and waits for the bars to hear of it.
    void Own(double gold) {
        Player().SetGold(gold);
        game.Wait(1.2F);
    }

    float Fill(const std::string& bar) const { return game.Find(bar + "/Progress").Get<Slider>().Value(); }
    static void Reenter() { Panels().OpenUI<UI_Main>(); }

    // The component has to be registered before the panel is opened, because the replaced layout
    // refers to it by name. The cast to a reference throws if some other panel was built.
    BlankTutorial& OpenTutorial() {
        ComponentCatalog::Instance().Add<BlankTutorial>();
        assets.files["layouts/UI/UI_Guide.xml"] = R"(<Panel component="BlankTutorial"/>)";
        return dynamic_cast<BlankTutorial&>(Panels().OpenUI("UI_Guide"));
    }

    // Looks at direct children and leaves out inactive ones, such as finished bursts kept for
    // reuse. The bracket in a prefix like "Burst(" restricts the count to numbered copies.
    int CountShown(std::string_view parent, std::string_view prefix) const {
        const auto children = game.Find(parent).Children();
        return static_cast<int>(std::ranges::count_if(children, [prefix](const SceneObject* child) {
            return child->IsActive() && child->name.starts_with(prefix);
        }));
    }
};

TEST_F(MainScreen, EachBarSellsALevelForExactlyItsPriceAndNeverOnCredit) {
    // The member pointers let one loop test both bars: price picks the table column and level the
    // getter to call.
    struct Bar {
        std::string name;
        double ExhibitConfigData::*price;
        int (PlayerModule::*level)() const;
    };
    for (const Bar& bar : {Bar{"PriceBar", &ExhibitConfigData::costMoney, &PlayerModule::GetPriceLevel},
                           Bar{"EquipBar", &ExhibitConfigData::roomMoney, &PlayerModule::GetEquipmentLevel}}) {
        SCOPED_TRACE(bar.name);
        // The price of leaving a level stands in that level's own row.
        const double price = Level(1).*bar.price;
        Own(price);
        EXPECT_EQ(game.TextOf(bar.name + "/Cost"), Short(price));
        EXPECT_FALSE(game.IsVisible(bar.name + "/TooDear"));

        // The bar still looks affordable, as it hears of the gold a second late.
        Player().SetGold(price - 1);
        // The purchase must go by the real balance, which is one short, and not by the look of the
        // bar.
        game.Tap(bar.name);
        EXPECT_EQ((Player().*bar.level)(), 1);
        game.Wait(1.2F);
        EXPECT_TRUE(game.IsVisible(bar.name + "/TooDear"));
        EXPECT_EQ(game.Find(bar.name).Get<Image>().GetSprite(), game.GetWorld().FindSprite("ui_main_xinxi_di_hui"));

        Own(price);
        game.Tap(bar.name);
        EXPECT_EQ((Player().*bar.level)(), 2);
        EXPECT_EQ(Player().Gold(), 0);
        EXPECT_EQ(game.TextOf(bar.name + "/Level"), "Lv.2");
        EXPECT_EQ(game.TextOf(bar.name + "/Cost"), Short(Level(2).*bar.price));
        // No wait is needed this time: after a purchase the bar compares itself with the empty
        // purse at once.
        EXPECT_TRUE(game.IsVisible(bar.name + "/TooDear"));
    }
}

TEST_F(MainScreen, QuickTapsFillTheSliderWithoutOvershootingAndAFullOneStartsEmpty) {
    Own(1e6);
    for (int tap = 0; tap < 3; ++tap) game.Tap("PriceBar");
    EXPECT_EQ(CountShown("UI_Main", "Burst("), 3);
    // Watched frame by frame, since an overshoot that swings back would be gone by the final
    // check. Three purchases lead from level 1 to 4, so row 4 sets the limit.
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        ASSERT_LE(Fill("PriceBar"), Level(4).costProgress + 0.001F);
    }
    EXPECT_NEAR(Fill("PriceBar"), Level(4).costProgress, 0.001F);

    while (Level(Player().GetPriceLevel()).costProgress < 1) game.Tap("PriceBar");
    // The loop stops at a level whose progress is 1, which would be a full slider; it has to come
    // to rest at 0 instead.
    game.Wait(2);
    EXPECT_EQ(Fill("PriceBar"), 0);
    EXPECT_EQ(CountShown("UI_Main", "Burst("), 0);
    EXPECT_EQ(game.Find("UI_Main").TryFind("Burst(3)"), nullptr) << "finished bursts are used again";
}

TEST_F(MainScreen, AtTheLastLevelTheBarsSayMaxAndTakeNothing) {
    const int last = Player().GetExhibitionDataListCount();
    // Both loops do their work in the condition, where each call climbs and returns the level
    // reached, until that is the last one.
    while (Player().SetPriceLevel() < last) {
    }
    while (ExhibitionManager::Instance().LevelUp() < last) {
    }
    // Set after the climb, so that exactly 5 must be left once both bars have been tapped.
    Own(5);
    for (const std::string bar : {"PriceBar", "EquipBar"}) {
        game.Tap(bar);
        EXPECT_EQ(game.TextOf(bar + "/Level"), "Lv.Max");
        EXPECT_EQ(game.TextOf(bar + "/Cost"), "Max");
        EXPECT_FALSE(game.IsVisible(bar + "/Progress"));
    }
    EXPECT_EQ(Player().Gold(), 5);
    EXPECT_EQ(CountShown("UI_Main", "Burst("), 0);
}

TEST_F(MainScreen, EveryButtonOpensItsPanelWhichDoesNotGrowWhenEnteredAgain) {
    const std::pair<const char*, const char*> ways[] = {
        {"SignInBtn", "UI_SingleIn"},
        {"TaskBtn", "UI_Task"},
        {"AchieveBtn", "UI_Achieve"},
        {"SettingBtn", "UI_Setting"},
        {"WheelBtn", "UI_LuckyTurntable"},
        {"HireBtn", "UI_HireGuest"},
        {"CatalogueBtn", "UI_UpgradeTreasure"},
        {"ExpeditionBtn", "UI_LevelMapSelects"},
        {"FiguresBtn", "UI_Figure"},
        {"CultivateBtn", "UI_Cultivate"},
        {"KnapsackBtn", "UI_KnapsackProp"},
        {"DiamondAdd", "UI_GainDiamond"},
    };
    Panels().beforeClose = nullptr;
    for (const auto& [button, panel] : ways) {
        game.Tap(button);
        ASSERT_TRUE(game.IsVisible(panel)) << button;
        // More images after entering again would mean that rows or icons had been added to the old
        // ones instead of replacing them.
        const std::size_t images = game.Find(panel).AllBelow<Image>().size();
        game.Open(panel);
        EXPECT_EQ(game.Find(panel).AllBelow<Image>().size(), images) << panel;
        // Asks the panel for its layer, so the loop does not depend on how, or whether, each panel
        // offers a close button.
        Panels().CloseUI(Panels().GetUI(panel)->Layer());
        game.Step();
    }
    // Kept out of the loop because it replaces the main screen and the money bar instead of lying
    // over them.
    game.Tap("BuildBtn");
    EXPECT_TRUE(game.IsVisible("UI_Building"));
    EXPECT_FALSE(game.IsVisible("UI_Main"));
    EXPECT_FALSE(game.IsVisible("MoneyBar"));
}

TEST_F(MainScreen, RedDotsFollowWhatWaitsBehindThem) {
    EXPECT_FALSE(game.IsVisible("CultivateDot"));
    Player().SetDiamond(1000);
    EXPECT_TRUE(game.IsVisible("CultivateDot"));
    Panels().SendUIEvent(GameEvent::REFRESH_MAIN_REDPOINT);
    EXPECT_TRUE(game.IsVisible("CultivateDot")) << "an event without an argument leaves it alone";

    EXPECT_TRUE(game.IsVisible("SignInDot"));
    // Setting the count is enough to put the dot out; the sign-in panel need not have been opened.
    Player().SetSingleInCount(1);
    EXPECT_FALSE(game.IsVisible("SignInDot"));

    EXPECT_FALSE(game.IsVisible("TaskDot"));
    EXPECT_FALSE(game.IsVisible("AchieveDot"));
    // A million is meant to exceed what the first quest asks for. It raises a task counter and no
    // achievement, so just one of the two dots may light up.
    Player().addTask(static_cast<eTaskType>(Table<QuestConfigDatabase>().FindAll()[0]->Type), 1'000'000);
    EXPECT_TRUE(game.IsVisible("TaskDot"));
    EXPECT_FALSE(game.IsVisible("AchieveDot"));
}

TEST_F(MainScreen, TheWheelCountsDownToItsRedDot) {
    // Parts of a second are dropped: 62.5 reads 01:02, and three seconds later about 59.5 are left
    // and read 00:59.
    Player().SetFreeLuckyTurnTime(game.GetWorld().Now() + TimeSpan::FromSeconds(62.5));
    game.Step();
    EXPECT_EQ(game.TextOf("WheelCountdown/Text"), "01:02");
    EXPECT_FALSE(game.IsVisible("WheelDot"));
    game.Wait(3);
    EXPECT_EQ(game.TextOf("WheelCountdown/Text"), "00:59");
    // Moves the clock without playing frames, so a single step has to be enough to notice that the
    // time is up.
    game.GetClock().Advance(TimeSpan::FromMinutes(1));
    game.Step();
    EXPECT_FALSE(game.IsVisible("WheelCountdown"));
    EXPECT_TRUE(game.IsVisible("WheelDot"));
}

TEST_F(MainScreen, ARippleStartsUnderEachPressOnATallScreenToo) {
    game.GetWorld().SetScreenHeight(1668);
    game.Tap(Vec2{300, 200});
    // Taps count y from the top and positions from the bottom, so a press at 200 on a screen 1668
    // high belongs at 1468.
    EXPECT_EQ(Vec2{game.Find("TopUI/Ripple(0)").Position()}, (Vec2{300, 1668 - 200}));
    game.Tap(Vec2{320, 200});
    EXPECT_EQ(CountShown("TopUI", "Ripple"), 2);
    game.Wait(1);
    // Both earlier ripples have ended after a second, and the first of them is used again for this
    // press.
    game.Tap(Vec2{340, 200});
    EXPECT_EQ(CountShown("TopUI", "Ripple"), 1);
    EXPECT_TRUE(game.IsVisible("TopUI/Ripple(0)"));
}

TEST_F(MainScreen, AFullLevelBarAnnouncesTheNextLevelButNoneBeyondTheLast) {
    const auto& levels = Table<LevelUpConfigDatabase>().FindAll();
    // Leaves the influence one point short: with a MaxEffect of 100 and an influence of 30 it adds
    // 69. The single point added later must then be what triggers the panel.
    Player().playerDataAccountExp(levels[0]->MaxEffect - static_cast<int>(Player().Influence()) - 1);
    game.Wait(0.5F);
    EXPECT_FALSE(game.IsVisible("UI_MuseumUpgrade"));
    EXPECT_EQ(game.TextOf("MoneyBar/Level"), "1级");

    Player().playerDataAccountExp(1);
    game.Until("UI_MuseumUpgrade", 0.2F);
    EXPECT_EQ(game.TextOf("MoneyBar/Level"), "2级");
    EXPECT_EQ(game.Find("LevelSlider").Get<Slider>().Value(), 0);

    Panels().CloseUI(LayerMenue::Museum);
    // The key of the last row is the highest level. Its bar is filled next, and neither the wait
    // nor a tap on it may open a panel.
    Player().SetAccountLvl(levels.back()->Key);
    Player().playerDataAccountExp(levels.back()->MaxEffect);
    game.Wait(0.5F);
    game.Tap("LevelBtn");
    EXPECT_FALSE(game.IsVisible("UI_MuseumUpgrade"));
    EXPECT_FALSE(game.IsVisible("UI_LvlUpGrade"));
}

TEST_F(MainScreen, ALevelUpWaitsForATutorialThatStartsAsTheScreenComesBack) {
    Panels().CloseMoneyBar();
    Player().playerDataAccountExp(Player().GetLevelUpDate()->MaxEffect);
    Reenter();
    game.Wait(0.1F);
    // The level has been due for a tenth of a second but is not announced yet, so a tutorial
    // opening now must still hold it back.
    OpenTutorial();
    game.Wait(2);
    game.Tap("LevelBtn");
    EXPECT_FALSE(game.IsVisible("UI_MuseumUpgrade"));
    EXPECT_FALSE(game.IsVisible("UI_LvlUpGrade"));

    Panels().CloseUI(LayerMenue::GUIDE);
    // Comes almost at once, because the tutorial was all that the level was waiting for.
    game.Until("UI_MuseumUpgrade", 0.1F);
}

TEST_F(MainScreen, MovingOnEndsTheNoteAboutANewMapButNoOtherStep) {
    BlankTutorial& tutorial = OpenTutorial();
    for (const int step : {31, 104}) {
        tutorial.step = step;
        game.Tap("CatalogueBtn");
        // The counter is not reset between passes. Step 31 goes first and must leave it at 0, so a
        // 1 after step 104 comes from that step alone.
        EXPECT_EQ(tutorial.advances, step == 104 ? 1 : 0);
        // Closes the catalogue for the next pass but has to spare the tutorial, whose reference is
        // used again.
        Panels().CloseAllUIInGuide();
        game.Step();
    }
}

TEST_F(MainScreen, RewardsFlyIntoTheirIconAndAreCreditedWhenTheyHaveLanded) {
    Own(0);
    Panels().DropIcon(game.Find("BuildBtn"), ePlayerItem::Gold, 1200);
    Panels().DropIcon(game.Find("BuildBtn"), ePlayerItem::Diamond, 7);
    // Dropping the icon credits nothing by itself, so this is still the balance without the 7.
    const double diamonds = Player().Diamond();
    game.Wait(1.2F);
    // The icons swell as rewards arrive, yet the gold is still 0: the credit comes at the end of
    // the flight.
    EXPECT_GT(game.Find("GoldIcon").Scale().x, 1);
    EXPECT_GT(game.Find("DiamondIcon").Scale().x, 1);
    EXPECT_EQ(Player().Gold(), 0);
    game.Wait(0.6F);
    EXPECT_EQ(game.TextOf("GoldAmount"), Short(1200));
    EXPECT_EQ(game.TextOf("DiamondAmount"), Short(diamonds + 7));
    EXPECT_EQ(game.Find("GoldIcon").Scale().x, 1);
    EXPECT_EQ(CountShown("MoneyBar", "_"), 0);
}

TEST_F(MainScreen, ARewardIsCreditedOnceWhateverCutsItsFlightShort) {
    // The order matters. The second case destroys the bar, so the third drops its reward with no
    // bar there and needs no action of its own.
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"the bar is hidden", [] { Panels().CloseMoneyBar(); }},
        {"the bar is destroyed", [] { Panels().CloseUI(LayerMenue::MONEY_BAR); }},
        {"there is no bar", [] {}},
        {"the program is paused",
         [this] {
             game.GetWorld().SetPaused(true);
             game.GetWorld().SetPaused(false);
         }},
        {"the scene changes", [] { CSceneManager::Instance().ChangeScene("MainScene"); }},
        {"the game is quit", [this] { Restart(); }},
    };
    for (const auto& [what, mishap] : mishaps) {
        const double gold = Player().Gold();
        Panels().DropIcon(game.Find("BuildBtn"), ePlayerItem::Gold, 1200);
        // Half a second puts the reward in mid-flight, since it is not credited even after 1.2
        // seconds when left alone.
        game.Wait(0.5F);
        mishap();
        // Long enough for a second, mistaken credit to arrive and spoil the sum.
        game.Wait(8);
        EXPECT_EQ(Player().Gold(), gold + 1200) << what;
    }
}

TEST_F(MainScreen, TheDoubleIncomeOfferComesAndGoesAndStandsStillUnderItsPanel) {
    Global().DoubleIncomeCD = 2;
    Global().DoubleIncomeLast = 3;
    // Rate 0 keeps the offer away altogether: the five seconds below cover two full waits of 2
    // seconds.
    Global().DoubleIncomeRate = 0;
    Reenter();
    game.Wait(5);
    EXPECT_FALSE(game.IsVisible("DoubleIncomeBtn"));

    Global().DoubleIncomeRate = 1;
    // The waits have gone on running and end at 2, 4 and 6 seconds. Five have passed, so the next
    // chance is about one second away.
    game.Until("DoubleIncomeBtn", 1.3F);
    game.Wait(2.8F);
    EXPECT_TRUE(game.IsVisible("DoubleIncomeBtn"));
    game.Gone("DoubleIncomeBtn", 0.4F);

    game.Until("DoubleIncomeBtn", 2.2F);
    game.Tap("DoubleIncomeBtn");
    // Six seconds are twice as long as the offer lasts, but its time stands still while the panel
    // is open.
    for (int second = 0; second < 6; ++second) {
        game.Wait(1);
        ASSERT_TRUE(game.IsVisible("DoubleIncomeBtn"));
    }
    game.Tap("UI_DoubleIncome/CloseBtn");
    game.Gone("DoubleIncomeBtn", 0.5F);
    // Closing the panel ends the offer, and the next one takes a full wait again.
    game.Until("DoubleIncomeBtn", 2.2F);
}

TEST_F(MainScreen, DoubledIncomeIsCountedDownAlsoAfterARestart) {
    Player().SetDoubleIncomeTime(game.GetWorld().Now() + TimeSpan::FromSeconds(100));
    Panels().SendUIEvent(GameEvent::UPDATE_MAIN_DOUBLEINCOME);
    EXPECT_TRUE(game.IsVisible("BigIcon"));
    game.Wait(1.5F);
    EXPECT_FALSE(game.IsVisible("BigIcon"));
    // About 98.5 of the 100 seconds are left, and the half is dropped.
    EXPECT_EQ(game.TextOf("DoubleIncomeCountdown/Text"), "01:38");
    game.Tap("DoubleIncomeBtn");
    EXPECT_FALSE(game.IsVisible("UI_DoubleIncome"));

    Restart();
    EXPECT_TRUE(game.IsVisible("DoubleIncomeCountdown"));
    // Ends the spell by the clock alone, which must take the button away within a tenth of a
    // second.
    game.GetClock().Advance(TimeSpan::FromSeconds(100));
    game.Gone("DoubleIncomeBtn", 0.1F);
}

TEST_F(MainScreen, TheFlyingBonusCrossesTwiceAtLeastAndComesAgainAfterTheClockIsSetBack) {
    Global().ufoRefreshTime = 2;
    Global().ufoRate = 1;
    // With no time to stay, the bonus still has to finish its two crossings.
    Global().ufoLastTime = 0;
    Global().ufoSpeed = 600;
    game.Until("UfoBtn", 2.2F);
    std::vector<float> way;
    // Notes the left edge in each frame until the bonus is gone. A smallest value near 0 shows
    // that it reached the left side, and a last one above 550 that it left from the right.
    for (; game.IsVisible("UfoBtn"); game.Step()) way.push_back(game.Find("UfoBtn").WorldRect().min.x);
    EXPECT_NEAR(std::ranges::min(way), 0, 0.01F);
    EXPECT_GT(way.back(), 550);

    // A wait measured against the old date would now last a day. Instead the bonus is still away
    // after 1.8 seconds and back by 2.3, as after any wait of 2.
    game.GetClock().Advance(TimeSpan::FromDays(-1));
    game.Wait(1.8F);
    EXPECT_FALSE(game.IsVisible("UfoBtn"));
    game.Until("UfoBtn", 0.5F);
}

TEST_F(MainScreen, TheFlyingBonusPaysWhatItShowsOnceAndOnlyForAVideo) {
    // Equal limits leave the draw no choice, so the bonus is worth exactly 100 times the online
    // income.
    Global().minUfoMoneyTime = Global().maxUfoMoneyTime = 100;
    const double earned = Player().OnlineIncome() * 100;
    // Tries the minimum on both sides of the earnings: if these were 1000, a minimum of 500 would
    // leave 1000 and one of 5000 would raise it to 5000.
    for (const double least : {earned / 2, earned + 4000}) {
        Global().minUfoMoney = least;
        Own(0);
        // Called directly, so that the test need not wait for the bonus to come by itself.
        game.Find("FlyingBonus").Get<FlyingBonus>().ShowUfo();
        game.Wait(3.5F);
        EXPECT_EQ(game.TextOf("UfoGold"), Short(std::max(earned, least)));
        game.Tap("UfoBtn");
        EXPECT_FALSE(TipsShown().empty());
        SDKManager::Instance().ClosedAdCallBack("");
        game.Wait(2);
        EXPECT_TRUE(game.IsVisible("UfoBtn"));
        EXPECT_EQ(Player().Gold(), 0);

        // The first report pays and removes the bonus; the second must find nothing left to pay.
        for (int call = 0; call < 2; ++call) SDKManager::Instance().RewardCallback("", "", 0);
        EXPECT_FALSE(game.IsVisible("UfoBtn"));
        game.Wait(2);
        EXPECT_EQ(Player().Gold(), std::max(earned, least));
    }
}

TEST_F(MainScreen, RemarksComeInFromOffTheScreenInRunsOfFive) {
    const std::vector<SceneObject*> lines = game.Find("Barrage").Children();
    std::set<const SceneObject*> moving;
    std::vector<double> starts;
    while (starts.size() < 11) {
        game.Step();
        for (const SceneObject* line : lines) {
            // An idle line is taken out of the set, so that insert reports its next run as a new
            // start although the object is the same.
            if (!line->IsActive()) {
                moving.erase(line);
            } else if (moving.insert(line).second) {
                starts.push_back(game.GetWorld().Time().now);
                // A remark has to start at or beyond the right edge, or it would pop up in full
                // view.
                EXPECT_GE(line->WorldRect().min.x, World::kScreenWidth);
            }
        }
        // Ends the test with a failure if the remarks stop coming, where the loop would otherwise
        // run for ever.
        ASSERT_LT(game.GetWorld().Time().now, 200);
    }
    // Eleven starts are two runs of five and the beginning of a third. The gaps before starts 5
    // and 10 must exceed 12.4 seconds and the other eight must not.
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1] > 12.4, i % 5 == 0) << i;
}

TEST_F(MainScreen, ARemarkIsSkippedWhenEveryTextIsOnTheScreen) {
    // Three rows hold two different texts. Once Ooh and Aah are both on the screen, the third call
    // has nothing new to show, though one row is still unused.
    assets.files["Config/BarrageConfig.csv"] = "-\r\n-\r\n-\r\n1,Ooh,9,0\r\n2,Ooh,9,1\r\n3,Aah,9,1\r\n";
    Restart();
    for (int line = 0; line < 3; ++line) game.Find("Barrage").Get<Barrage>().ShowMoveText();
    EXPECT_EQ(CountShown("Barrage", "Line"), 2);
    EXPECT_NE(game.TextOf("Line1/Text"), game.TextOf("Line2/Text"));
}

}  // namespace
