/*
 * Plays whole expeditions through the panels: choosing a map and a team, crossing the board,
 * refilling power, reading the results and going home. The fixture's helpers tap by name and wait
 * for the screen to settle, so the tests read as a player's steps. Chance is either seeded or
 * removed by a board with chosen points and remote dice. What is won, who is on the team and how
 * many expeditions count are checked against the game's own records.
 */
#include "config/ItemTables.h"
#include "engine/ui/Image.h"
#include "explore/BoardTest.h"
#include "museum/events/EventEffectManager.h"
#include "museum/events/EventManager.h"
#include "support/Tips.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

/// Expeditions as a player makes them, from the main screen and back.
class Expedition : public BoardTest {
protected:
    Expedition() { SkipLevelUps(); }

    void Press(std::string_view path) {
        game.Tap(path);
        // The pause lets a panel open or close before the next tap looks for its buttons.
        game.Wait(0.3F);
    }

    void Prepare(int map = 1) {
        // The map selection may still be open, as after a trip, and is then used as it is.
        if (!game.IsVisible("UI_LevelMapSelects")) Press("UI_Main/ExpeditionBtn");
        Press("Button_" + std::to_string(map));
    }

    void Travel(std::string_view button) {
        game.Tap(button);
        // The loading screen has to appear before its end is awaited; otherwise Gone() could
        // succeed before the journey has begun.
        game.Until("UI_Loading");
        game.Gone("UI_Loading");
    }

    void Depart() {
        Prepare();
        Press("configurationBtn");
        Travel("StartBtn");
    }

    /// Throws, takes the ways that lead on and accepts whatever comes, until the results show.
    void PlayUntilResults() {
        for (int move = 0; !game.IsVisible("UI_ExploreOver"); ++move) {
            // The limit turns an endless expedition into a failure instead of a test that hangs.
            if (move == 1000) throw std::runtime_error("the expedition never ends");
            std::vector<SceneObject*> ways = Arrows();
            // Names ending in "_1" are ways back; without them the pawn cannot wander to and fro
            // at a fork.
            std::erase_if(ways, [](const SceneObject* arrow) { return arrow->name.ends_with("_1"); });
            // A panel comes first because it covers the board. Arrows come before the die, since a
            // walk that waits at a fork still has steps left.
            if (Panels().IsAllUIOpen()) {
                Press(game.IsVisible("Answer1") ? "Answer1" : "Accept");
            } else if (!ways.empty()) {
                game.Tap(*choices.Pick(ways));
            } else if (DieWorks()) {
                game.Tap("ShaiziButton");
            }
            // Without this pause AwaitPlayer could return at once, because the tap has not yet
            // taken effect.
            game.Wait(1);
            AwaitPlayer();
        }
    }

    void UseRemoteDice(int steps) {
        Press("MoveStepButton");
        Press(fmt::format("Button ({})", steps));
        AwaitPlayer();
    }

    /// Takes the outcome on show, and lets its rewards and any walk among them run.
    void Accept(std::string_view title) {
        game.Wait(0.3F);
        // The title is compared before the tap, since accepting may start further events.
        EXPECT_EQ(EventManager::Instance().Effectdata->EffectTitle, title);
        Press("Accept");
        AwaitPlayer();
    }

    void Refill() {
        Press("addPowerButton");
        Press("SureButton");
    }

    /// The name and the amount of each item that a panel lists.
    Texts Listed(const std::string& panel) const {
        Texts rows;
        for (const SceneObject* row : game.Find(panel + "/Content").Children()) {
            // Rows that are switched off are not part of what the player sees.
            if (!row->IsActive()) continue;
            rows.push_back(row->Find<Text>("Name").GetText() + row->Find<Text>("Amount").GetText());
        }
        return rows;
    }

    Texts Sums() const {
        return {game.TextOf("explorePanel/hp/Text"), game.TextOf("explorePanel/Atk/Text"),
                game.TextOf("explorePanel/insight/Text")};
    }

    // A fixed seed makes the choice of ways repeatable.
    Random choices{7};
};

TEST_F(Expedition, LeadsFromTheMainScreenToTheEndOfABoardAndHomeWithTheWinnings) {
    // Stock is counted before leaving, so that the end can compare gains instead of absolute
    // numbers.
    std::map<int, int> before;
    for (const ItemConfigData* item : Table<ItemConfigDatabase>().FindAll()) {
        before[item->ID] = Held(item->ID);
    }
    Depart();
    EXPECT_EQ(game.TextOf("PowerTxt"), "152 / 152");
    // The refill button shows that the expedition failed, so the loop refills and plays on until
    // the results come without it.
    for (PlayUntilResults(); game.IsVisible("addPowerButton"); PlayUntilResults()) Refill();
    EXPECT_TRUE(game.IsVisible("TitleTxtSuccess"));
    EXPECT_FALSE(game.IsVisible("Loss"));

    const auto won = EventEffectManager::Instance().GetGoodsFromResultGoodsList();
    // An expedition without winnings would make the comparisons below pass without checking
    // anything.
    ASSERT_FALSE(won.empty());
    Texts rows;
    for (const auto& [id, amount] : won) {
        rows.push_back(Table<ItemConfigDatabase>().Require(id).ItemName + std::to_string(amount));
    }
    EXPECT_EQ(Listed("UI_ExploreOver"), rows);

    Travel("continueButton");
    Press("UI_LevelMapSelects/CloseMe");
    EXPECT_TRUE(game.IsVisible("UI_Main"));
    // Comparing after a restart shows that the winnings were kept and not merely held in memory.
    Restart();
    for (const auto& [id, amount] : won) EXPECT_EQ(Held(id), before[id] + amount) << id;
}

TEST_F(Expedition, ATourMeetsEveryKindOfPointAForkAndDoorsAndUsesTheItemsThatItFinds) {
    UseBoard("........x............./S>>>>>>>+>A>A>B.B>>>>E");
    // One point of each kind. The thresholds of 1 and 999 settle the two contests in advance, as a
    // win and a loss.
    const MapPointConfigData points[] = {{.EventIcon = "PointDiamonds", .EventType = 0, .DesText = {6102}},
                                         {.EventType = 1, .JudgeValue = {1}, .WinText = {6103}},
                                         {.EventType = 2, .JudgeValue = {999}, .LoseText = {6109}},
                                         {.EventType = 3, .DesText = {5002}},
                                         {.EventType = 4, .DesText = {503}}};
    // Eight remote dice cover the eight uses below. The searchlight and the chicken leg start at
    // zero, so those used later must be found on the way.
    for (const auto& [item, count] : {std::pair{1001, 0}, {1002, 8}, {1003, 0}}) Stock(item, count);
    Depart();
    // The points go onto cells 1 to 5 after departure, because the board's cells have to exist
    // first.
    for (int x = 1; const MapPointConfigData& point : points) Cell(x++).SetGridTriggerBox(&point);

    for (const char* outcome : {"竹节里的光", "击退山贼", "倒挂竹梢", "前人的补给"}) {
        UseRemoteDice(1);
        Accept(outcome);
    }
    EXPECT_EQ(Player().Diamond(), 4);
    // The steps cost 16 and leave 136, so the trap takes about 12 more.
    EXPECT_EQ(game.TextOf("PowerTxt"), "124 / 152") << "four steps and the trap";
    Press("PowerAddButton");
    EXPECT_EQ(game.TextOf("PowerTxt"), "132 / 152");
    // Cell 7 is three cells ahead of the pawn on cell 4, just within the searchlight's first
    // reach.
    EXPECT_FALSE(IsClear(7));
    Press("RadiusButton");
    EXPECT_TRUE(IsClear(7));

    UseRemoteDice(1);
    game.Wait(0.3F);
    Press("Answer1");
    Accept("一口气过桥");
    // The fork is three cells beyond cell 5, so one of the four steps is left, as the arrow's name
    // says.
    EXPECT_EQ(PawnCell(), GridPoint(8, 0)) << "the reward's four steps stop at the fork";
    Press("3_1_0");
    AwaitPlayer();
    UseRemoteDice(4);
    EXPECT_EQ(PawnCell(), GridPoint(13, 0)) << "both doors of the first pair are walked through";
    UseRemoteDice(1);
    // The step from 13 ends on the door at 14, which carries the pawn over the gap to its partner
    // at 16.
    EXPECT_EQ(PawnCell(), GridPoint(16, 0));

    Press("InfoButton");
    // The list counts what was won, so the searchlight and the chicken leg stay on it although
    // they have been used.
    const auto winnings = ElementsAre("结实麻绳2", "探照灯1", "遥控骰子1", "鸡腿1");
    EXPECT_THAT(Listed("UI_ExploreDetails"), winnings);
    Press("CloseButton");
    // The end is five cells away and the sixth step is dropped.
    UseRemoteDice(6);
    EXPECT_TRUE(game.IsVisible("Win"));
    EXPECT_THAT(Listed("UI_ExploreOver"), winnings);
}

TEST_F(Expedition, GoesOnAfterAFreeRefillAndCountsEveryResult) {
    UseBoard("S>>>>>>>>E");
    Depart();
    const int diamonds = Player().Diamond();
    for (int failure = 1; failure <= 2; ++failure) {
        // A power of 4 pays for a single step, so each round fails one cell further on, whatever
        // the die shows.
        Module<MapModule>().CurrentPowerNumber = 4;
        PlayUntilResults();
        EXPECT_TRUE(game.IsVisible("TitleTxtFailed") && game.IsVisible("Loss") && game.IsVisible("NothingYet"));
        EXPECT_FALSE(game.IsVisible("continueButton") || game.IsVisible("Win"));

        Press("addPowerButton");
        // Cancelling must leave the power at zero and the refill still on offer.
        Press("CancelButton");
        EXPECT_EQ(Power(), 0);
        Refill();
        EXPECT_EQ(game.TextOf("PowerTxt"), "152 / 152");
        EXPECT_EQ(PawnCell(), GridPoint(failure, 0));
    }
    PlayUntilResults();
    EXPECT_TRUE(game.IsVisible("Win"));
    // Unchanged diamonds show that neither refill was paid for.
    EXPECT_EQ(Player().Diamond(), diamonds);
    // Both failures count as well as the final success.
    EXPECT_EQ(Player().getAchieveCountByType(eAchieveType::Expedition_N), 3);
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::Expedition_N), 3);
}

TEST_F(Expedition, DetailsShowTheTeamThePowerAndTheTallyOfTheMoment) {
    Depart();
    auto& rewards = EventEffectManager::Instance();
    rewards.AddGoodsToResultGoodsList(2005, 1);
    // Five percent of 152 is 7.6, which leaves 144.4 and a bar filled to 0.95.
    Module<MapModule>().ReducePowerByPercent(-5);
    Press("InfoButton");
    EXPECT_EQ(game.TextOf("Item3/Name"), "铁山");
    EXPECT_EQ(game.TextOf("BarValueTxt"), "144.4/152");
    EXPECT_NEAR(game.Find("sliderBar").Get<Image>().Fill(), 0.95, 0.001);

    rewards.AddGoodsToResultGoodsList(1001, 2);
    // The panel is opened again while already open. It must show the new tally, and a single tap
    // must close it.
    game.Open("UI_ExploreDetails");
    EXPECT_THAT(Listed("UI_ExploreDetails"), ElementsAre("驼皮水囊1", "探照灯2"));
    Press("CloseButton");
    EXPECT_FALSE(Panels().IsUIOpen());
}

TEST_F(Expedition, OnlyOpenedMapsThatExistAreOfferedAndTheChosenOneIsWalked) {
    Player().SetMapLevel(2);
    Prepare(2);
    EXPECT_FALSE(game.IsVisible("Button_3"));
    EXPECT_EQ(game.TextOf("mapText"), "恐龙峡谷详情");
    EXPECT_EQ(game.TextOf("materialsPanel/Atk/Text"), "95");
    EXPECT_EQ(game.TextOf("matPanrt/Name"), "暴龙骨架");
    Press("configurationBtn");
    Travel("StartBtn");
    // The second map has two boards, and either may be drawn.
    EXPECT_TRUE(game.IsVisible("Board_2_1") || game.IsVisible("Board_2_2"));

    UseBoard("S>E");
    game.Open("UI_LevelMapSelects");
    EXPECT_TRUE(game.IsVisible("Button_1"));
    // The player's level still allows the second map, but the table no longer holds it, so it must
    // not be offered.
    EXPECT_FALSE(game.IsVisible("Button_2"));
}

TEST_F(Expedition, ATeamIsPickedByHandInAnyOrderAndMustBeWhole) {
    // The card is looked up anew on each use, because the panel is closed and opened between
    // picks.
    const auto card = [this](int index) -> SceneObject& { return game.Find("UI_FigureConfig/Content").Child(index); };
    const auto pick = [&](int slot, std::initializer_list<int> cards) {
        Press("Slot" + std::to_string(slot));
        for (const int index : cards) {
            game.Tap(card(index).Find("btn"));
            EXPECT_FALSE(card(index).Find("btn").IsActive());
        }
        Press("UI_FigureConfig/CloseBtn");
    };
    Prepare();
    Press("StartBtn");
    EXPECT_THAT(TipsShown(), ElementsAre("请选择人物开始冒险"));
    Press("anewBtn");

    // The second card replaces the first in the same slot, so the sums are those of one figure and
    // the other slots stay empty.
    pick(3, {0, 1});
    EXPECT_THAT(Sums(), ElementsAre("44", "12", "32"));
    EXPECT_TRUE(game.IsVisible("Slot1/Empty") && game.IsVisible("Slot2/Empty") && !game.IsVisible("Slot3/Empty"));
    // One figure is not a whole team, so the button brings up a notice to close instead of a
    // journey.
    Press("StartBtn");
    Press("sureClose");

    pick(1, {3});
    // Card 0 can be picked again because it was replaced in slot 3.
    pick(2, {0});
    Restart();
    Prepare();
    EXPECT_THAT(Sums(), ElementsAre("130", "40", "96"));
    // The names must come in this order although slot 3 was filled first.
    EXPECT_THAT(game.TextOf("contentText"), ContainsRegex("^顾教授.*阿拓.*小满"));
    Travel("StartBtn");
    Press("InfoButton");
    // Attack and insight on the board must equal the sums shown during preparation.
    EXPECT_EQ(game.TextOf("BattlePowerTxt"), "40");
    EXPECT_EQ(game.TextOf("WatchPowerTxt"), "96");
}

TEST_F(Expedition, AMuseumEventDoesNotFollowTheTeamOntoTheBoard) {
    Prepare();
    Press("configurationBtn");
    // The event is raised just before leaving, so its panel would otherwise appear over the board.
    EventManager::Instance().GetRandomEventByKey(101);
    Travel("StartBtn");
    game.Wait(2);
    EXPECT_FALSE(Panels().IsAllUIOpen());
}

// Counted on a fixed board, since the museum's visitors come and go by chance.
TEST_F(Expedition, TwentyTripsThroughEveryPanelLeaveNoMoreBehindThanOne) {
    UseBoard("S>E");
    const auto trip = [this] {
        Prepare();
        Press("Slot1");
        Press("UI_FigureConfig/CloseBtn");
        Press("configurationBtn");
        Travel("StartBtn");
        // Counting on arrival and returning the number lets the helper compare trips while on the
        // board.
        const Alive alive = CountAlive();
        Press("InfoButton");
        Press("CloseButton");
        PlayUntilResults();
        Travel("backButton");
        return alive;
    };
    ExpectTwentyLeaveNoMoreThanOne(trip);
    // The second round counts after coming home, which catches what the board leaves behind in the
    // museum.
    ExpectTwentyLeaveNoMoreThanOne([&] {
        trip();
        return CountAlive();
    });
}

}  // namespace
