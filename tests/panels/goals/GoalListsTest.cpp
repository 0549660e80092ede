/*
 * Checks the achievement and daily task lists: what the rows say, how they are ordered, what a
 * claim pays and what outlives a restart or a new day. The fixture puts short tables in place of
 * the game's own and restarts so that they are read. Tests then raise the player's counters
 * directly, claim by tapping and read the list back through Rows(), where one comparison covers
 * wording, progress, reward and order. Balances are checked after the rewards have had time to
 * land.
 */
#include "framework/widgets/UIItemGrid.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

constexpr float kFlightSeconds = 2;
// The data begins on the fourth line, after two fillers and the column names.
const std::string kHeader = "-\r\n-\r\nID,Type,NeedCount,RewardType,RewardValue,AchieveStrIndex\r\n";

/// A museum with short ladders that nothing but the test climbs, and in which no visitor pays.
class GoalLists : public GameTest {
protected:
    // Runs in English, because the tests compare whole descriptions.
    GoalLists() : GameTest({.language = "en_US"}) {
        // Reward type 1 is gold and 2 is diamonds. The first two rows share type 1 and form a
        // ladder, so the row for 2000 must stay hidden until the row for 1 has been claimed.
        assets.files["Config/AchieveConfig.csv"] = kHeader +
                                                   "1,1,1,2,5,str_goal_wheel\r\n"
                                                   "2,1,2000,2,10,str_goal_wheel\r\n"
                                                   "3,5,1,1,2500,str_goal_expeditions\r\n"
                                                   "4,8,9,2,7,str_goal_board_events\r\n";
        assets.files["Config/QuestConfig.csv"] = kHeader +
                                                 "1,1,1,1,1000,str_goal_wheel\r\n"
                                                 "2,4,1,2,8,str_goal_expeditions\r\n"
                                                 "3,7,2,2,30,str_goal_tasks\r\n";
        // Has to follow the changes to the files, as the tables are read when the game starts.
        Restart();
        GameManager::Instance().SetRefreshTime(1e6F);
    }

    void Open(const std::string& button) {
        game.Tap("UI_Main/" + button);
        game.Wait(0.3F);
    }

    /// Each row as "description|reward|button".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& slot : game.Find("Goals").Get<UIItemGrid>().getGridAllSlot()) {
            // The path uses the slot's own name, because further rows carry numbered names such as
            // Goal(7).
            const std::string row = "Goals/" + slot->Object().name;
            // The gold icon alone decides the word, so a row without it reads as diamonds.
            rows.push_back(game.TextOf(row + "/Description") + "|" + game.TextOf(row + "/Amount") +
                           (game.IsVisible(row + "/Gold") ? " gold|" : " diamonds|") + game.TextOf(row + "/Caption"));
        }
        return rows;
    }

    /// By its place on the screen, so that a disabled button can be tried too.
    void TapTopButton() {
        // Position counts y from the bottom of the screen and Tap counts it from the top. On a
        // screen 1334 high, a button at 1000 is tapped at 334.
        const Vec3 place = game.Find("Goal/ClaimBtn").Position();
        game.Tap(Vec2{place.x, game.GetWorld().ScreenSize().y - place.y});
    }
};

TEST_F(GoalLists, AchievementsPayWhatTheyShowOnceAndMakeWayForTheNext) {
    EXPECT_FALSE(game.IsVisible("AchieveDot"));
    // Three turns are more than the first step needs. Its row shows them capped as 1/1, and the
    // next step counts them all as 3/2.00K.
    for (int i = 0; i < 3; ++i) Player().addAchieve(eAchieveType::LuckyTurn_N, 1);
    Player().addAchieve(eAchieveType::Expedition_N, 1);
    EXPECT_TRUE(game.IsVisible("AchieveDot"));
    const double gold = Player().Gold();

    Open("AchieveBtn");
    EXPECT_THAT(Rows(),
                ElementsAre("Spin the wheel ×1 (1/1)|5 diamonds|Claim", "Go exploring ×1 (1/1)|2.50K gold|Claim",
                            "Face an encounter ×9 (0/9)|7 diamonds|Claim"));
    // Two rows can be claimed; the other three taps land on a button that is disabled by then and
    // must pay nothing.
    for (int i = 0; i < 5; ++i) TapTopButton();
    // The claimed expedition sinks to the end, while the next step of the wheel's ladder takes the
    // place of the claimed one.
    const auto afterClaims =
        ElementsAre("Spin the wheel ×2000 (3/2.00K)|10 diamonds|Claim", "Face an encounter ×9 (0/9)|7 diamonds|Claim",
                    "Go exploring ×1 (1/1)|2.50K gold|Done");
    EXPECT_THAT(Rows(), afterClaims);
    EXPECT_FALSE(game.IsVisible("AchieveDot"));
    game.Tap("UI_Achieve/CloseBtn");
    game.Wait(kFlightSeconds);
    EXPECT_EQ(Player().Diamond(), 5);
    EXPECT_EQ(Player().Gold(), gold + 2500);

    // A new day resets tasks but not achievements, so both progress and claims must read as
    // before.
    Restart(TimeSpan::FromDays(1));
    EXPECT_FALSE(game.IsVisible("AchieveDot"));
    Open("AchieveBtn");
    EXPECT_THAT(Rows(), afterClaims);
}

TEST_F(GoalLists, TaskGoldGrowsWithTheLevelAndEachClaimCountsAsAFinishedTaskOnceTheListIsDrawn) {
    // At this level the table's 1000 gold are shown and paid as 31.0K, against 7.00K at the level
    // a player starts with. Diamond rewards stay as the table has them.
    Player().SetAccountLvl(5);
    Open("TaskBtn");
    TapTopButton();
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::Every_N), 0) << "a row that cannot be claimed takes no tap";
    game.Tap("UI_Task/CloseBtn");

    Player().addTask(eTaskType::LuckyTurn_N, 1);
    Player().addTask(eTaskType::Expedition_N, 1);
    const double gold = Player().Gold();
    Open("TaskBtn");
    EXPECT_THAT(Rows(),
                ElementsAre("Spin the wheel ×1 (1/1)|31.0K gold|Claim", "Go exploring ×1 (1/1)|8 diamonds|Claim",
                            "Finish 2 daily tasks (0/2)|30 diamonds|Claim"));
    TapTopButton();
    TapTopButton();
    // The counter already stands at 2, but the drawn row is one claim behind; reopening the panel
    // brings it to 2/2.
    EXPECT_EQ(Rows().front(), "Finish 2 daily tasks (1/2)|30 diamonds|Claim");
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::Every_N), 2);
    EXPECT_TRUE(game.IsVisible("TaskDot"));
    game.Tap("UI_Task/CloseBtn");
    Open("TaskBtn");
    EXPECT_EQ(Rows().front(), "Finish 2 daily tasks (2/2)|30 diamonds|Claim");
    TapTopButton();
    // The reward has just been taken, so this tap must do nothing. A second payment would lift the
    // diamonds above 8 + 30 = 38.
    TapTopButton();
    EXPECT_FALSE(game.IsVisible("TaskDot"));
    game.Wait(kFlightSeconds);
    EXPECT_EQ(Player().Gold(), gold + 31000);
    EXPECT_EQ(Player().Diamond(), 38);
    // Claiming the task about finished tasks counts as finishing one too, which makes three.
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::Every_N), 3);
}

TEST_F(GoalLists, TasksStartAfreshOnANewDayButNotWhenTheClockIsSetBack) {
    // Leaves room for the step back of 48 hours, which ends three days and an hour after the first
    // start.
    Restart(TimeSpan::FromDays(5));
    Player().addTask(eTaskType::Expedition_N, 1);
    Open("TaskBtn");
    TapTopButton();

    // The first of these quits with the diamonds still in the air.
    for (const double hours : {1, -48}) {
        Restart(TimeSpan::FromHours(hours));
        EXPECT_FALSE(game.IsVisible("TaskDot"));
        Open("TaskBtn");
        EXPECT_EQ(Rows().back(), "Go exploring ×1 (1/1)|8 diamonds|Done");
        // Must be 8 both times: quitting credits the diamonds in flight, and the second restart
        // does not credit them again.
        EXPECT_EQ(Player().Diamond(), 8);
    }

    // This turn is never claimed. Three days later the date is past the last one played, so the
    // list starts over and the turn is lost with it.
    Player().addTask(eTaskType::LuckyTurn_N, 1);
    Restart(TimeSpan::FromDays(3));
    EXPECT_FALSE(game.IsVisible("TaskDot"));
    Open("TaskBtn");
    EXPECT_THAT(Rows(),
                ElementsAre("Spin the wheel ×1 (0/1)|7.00K gold|Claim", "Go exploring ×1 (0/1)|8 diamonds|Claim",
                            "Finish 2 daily tasks (0/2)|30 diamonds|Claim"));
}

TEST_F(GoalLists, AListLongerThanThePanelScrollsToItsLastRow) {
    std::string table = kHeader;
    // Gives each of the eight types a row that needs 0 and can be claimed at once. The reward
    // equals the type, so the final balance tells which row was tapped.
    for (int type = 1; type <= 8; ++type) table += fmt::format("{0},{0},0,2,{0},str_goal_wheel\r\n", type);
    assets.files["Config/AchieveConfig.csv"] = table;
    Restart();
    Open("AchieveBtn");
    game.Drag({300, 1000}, {300, 500});
    game.Wait(1);
    // The first row is plain Goal and the others are numbered from 1, which makes this the eighth
    // and last.
    game.Tap("Goal(7)/ClaimBtn");
    game.Wait(kFlightSeconds);
    EXPECT_EQ(Player().Diamond(), 8);
}

}  // namespace
