/*
 * Asks random events and shows their outcomes, both for the museum and for expeditions, and checks
 * what is paid, counted and closed. An event panel offers answers, an answer names an outcome, and
 * the outcome panel pays when it is accepted. In the museum the question comes by itself after
 * idle time; the other tests fetch events and outcomes by key. Museum and expedition are counted
 * separately, and goods won on an expedition are collected in a result list. The last test walks
 * through the whole tables to see that their texts and pictures fit.
 */
#include "config/ItemTables.h"
#include "engine/ui/Image.h"
#include "framework/ui/TipManager.h"
#include "museum/events/EventEffectManager.h"
#include "museum/events/EventManager.h"
#include "support/GameTest.h"
#include "support/Tips.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kQuestion = "UI_RandomEvent";
constexpr const char* kOutcome = "UI_RandomWaJueEvent";

class EventPanelsTest : public GameTest {
protected:
    // A level-up would bring a panel of its own between the ones under test.
    EventPanelsTest() { SkipLevelUps(); }

    static EventManager& Events() { return EventManager::Instance(); }

    /// Taps once the panel has popped up, and waits for any rewards.
    void Press(std::string_view path) {
        // The first wait lets the panel finish popping up before it is tapped, the second lets
        // rewards arrive before they are checked.
        game.Wait(0.3F);
        game.Tap(path);
        game.Wait(0.3F);
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const Text* text : game.Find("Conter").AllBelow<Text>()) {
            // Hidden texts stay below the container and are skipped, so the size of the result is
            // the number of rows on show.
            if (text->Object().IsVisible()) rows.push_back(text->GetText());
        }
        return rows;
    }

    void ExpectNothingClippedOrBlank(const char* panel) {
        game.Wait(0.2F);
        for (const Text* text : game.Find(panel).AllBelow<Text>()) {
            if (!text->Object().IsVisible()) continue;
            EXPECT_FALSE(text->Overflows() || text->GetText().empty())
                << text->Object().Path() << ": " << text->GetText();
        }
        for (const Image* image : game.Find(panel).AllBelow<Image>()) {
            EXPECT_TRUE(image->GetSprite() || !image->Object().IsVisible()) << image->Object().Path();
        }
    }
};

TEST_F(EventPanelsTest, AnIdleMuseumAsksAQuestionEvenAfterATipAndAPlacement) {
    // The tip and the panels below are traces that could make the museum look busy; the question
    // must come in spite of them.
    TipManager::Instance().ShowMsg("hello");
    for (const char* step : {"UI_Main/BuildBtn", "SceneExhibitionStand/Pos_1001/TapArea",
                             "UI_ChangeBuilinding/ChangeBtn", "UI_BuildSuccess/Mask", "UI_Building/BackButton"}) {
        Press(step);
    }
    ASSERT_TRUE(Panels().GetUI("UI_ChangeBuilinding")) << "the stand panel stays behind, covered";
    // The upper limit in seconds for the question to appear by itself.
    game.Until(kQuestion, 255);
    const EventConfigData& event = *Events().Eventdata;
    EXPECT_EQ(game.TextOf("UI_RandomEvent/Title"), event.EventTitle);
    EXPECT_EQ(game.TextOf("UI_RandomEvent/Answer2/Text"), event.Text2);

    Press("UI_RandomEvent/Answer2");
    EXPECT_EQ(game.TextOf("UI_RandomWaJueEvent/Title"),
              Table<EffectConfigDatabase>().Require(event.Effect2).EffectTitle);
    Press("UI_RandomWaJueEvent/Accept");
    EXPECT_FALSE(Panels().IsAllUIOpen());
    EXPECT_FALSE(Events().IsOpenEvent);
    EXPECT_THAT(TipsShown(), testing::Not(IsEmpty()));
    // A museum event pays directly, so nothing may be left in the list that collects an
    // expedition's goods.
    EXPECT_THAT(EventEffectManager::Instance().GetGoodsFromResultGoodsList(), IsEmpty());
    EXPECT_EQ(Player().getAchieveCountByType(eAchieveType::RandomEvent_N), 1);
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::RandomEvent_N), 1);
    EXPECT_EQ(Player().getAchieveCountByType(eAchieveType::RandomExplore_N), 0);
}

TEST_F(EventPanelsTest, AnExpeditionsAnswerIsTalliedAndPaidOnceHoweverOftenItIsEnteredOrTapped) {
    Events().GetRandomEventByKey(508);
    Press("UI_RandomEvent/Answer1");
    // Enters the outcome a second time while it is open. Two rows must remain, not four, and the
    // tally below must be 1.
    Events().GetPropEvent(5081);
    EXPECT_THAT(Rows(), ElementsAre("谷纹玉璧 <color=#2AFF00>+1</color>", "软毛刷 <color=#2AFF00>+2</color>"));

    // A slow frame brings both taps at once, before the closed panel is gone.
    game.Wait(0.3F);
    // The point is worked out beforehand, because the events below are posted directly and do not
    // look the button up again.
    const Vec2 accept = Screen::Flip(Screen::TapPointOf(game.Find("UI_RandomWaJueEvent/Accept")));
    using enum InputEvent::Kind;
    // Since the using enum above, Press means the input kind in the rest of this body and hides
    // the fixture's method of that name. The four events are handed over without a step between
    // them and so reach the same frame.
    for (const auto kind : {Press, Release, Press, Release}) game.GetWorld().GetInput().Post({kind, accept});
    game.Wait(0.3F);
    // The brushes are in the list once, as two pieces; the jade disc, an exhibit, is not among the
    // goods.
    EXPECT_THAT(EventEffectManager::Instance().GetGoodsFromResultGoodsList(), ElementsAre(std::pair(3001, 2)));
    EXPECT_EQ(Player().getAchieveCountByType(eAchieveType::RandomExplore_N), 1);
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::RandomEvent_N), 0);
}

TEST_F(EventPanelsTest, APunishmentIsAcceptedOrBoughtOffForFiveDiamonds) {
    Player().SetGold(5000);
    Player().SetDiamond(8);
    Events().GetPropEvent(6105);
    EXPECT_THAT(Rows(), ElementsAre("金币 <color=#2AFF00>-2000</color>"));
    // Buying off costs five diamonds, 8 - 5 = 3, and leaves the gold alone.
    Press("UI_RandomWaJueEvent/Refuse");
    EXPECT_EQ(std::pair(Player().Gold(), Player().Diamond()), std::pair(5000.0, 3.0));

    Events().GetPropEvent(6105);
    // Accepting takes the 2000 gold and no diamonds, 5000 - 2000 = 3000.
    Press("UI_RandomWaJueEvent/Accept");
    EXPECT_EQ(std::pair(Player().Gold(), Player().Diamond()), std::pair(3000.0, 3.0));

    game.Key("A");
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_FALSE(game.IsVisible("Refuse"));
}

TEST_F(EventPanelsTest, APanelThatCannotBeDrawnClosesItself) {
    // The single event has one answer, which leads to outcome 4242, a key without a row. Event
    // 101, used further down, has no row either. The restart loads this table.
    assets.files["Config/EventConfig.csv"] = "-\r\n-\r\n-\r\n501,title,text,only,4242,unused,0\r\n";
    Restart();
    Events().GetRandomEventByKey(501);
    EXPECT_FALSE(game.IsVisible("UI_RandomEvent/Answer2"));
    Press("UI_RandomEvent/Answer1");
    EXPECT_ERROR_LOGGED("outcome to be shown has no row");
    EXPECT_FALSE(Panels().IsAllUIOpen());

    Events().GetRandomEventByKey(101);
    game.Wait(1.5F);
    EXPECT_ERROR_LOGGED("event to be asked has no row");
    EXPECT_FALSE(Panels().IsAllUIOpen());
    // The flag has to fall even though nothing was ever shown; while it stands, an event counts as
    // open.
    EXPECT_FALSE(Events().IsOpenEvent);
}

TEST_F(EventPanelsTest, EveryEventAndOutcomeFitsItsPanel) {
    for (const EventConfigData* event : Table<EventConfigDatabase>().FindAll()) {
        // The event is set directly and the panel opened by name, so the rows are shown in table
        // order without waiting or chance.
        Events().Eventdata = event;
        Panels().OpenUI(kQuestion, {kMuseumEvent});
        ExpectNothingClippedOrBlank(kQuestion);
        EXPECT_TRUE(game.IsVisible(fmt::format("Subjects/{}", event->Key))) << event->Key << " has no picture";
    }
    for (const EffectConfigData* outcome : Table<EffectConfigDatabase>().FindAll()) {
        Events().GetPropEvent(outcome->Key);
        ExpectNothingClippedOrBlank(kOutcome);
        // Value1 holds two numbers for each row of rewards, so four numbers must give two rows.
        EXPECT_EQ(Rows().size(), outcome->Value1.size() / 2);
        EXPECT_LT(game.Find("UI_RandomWaJueEvent/BgPanel").Size().y, 1000);
    }
}

}  // namespace
