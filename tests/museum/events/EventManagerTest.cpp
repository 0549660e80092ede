/*
 * Checks when random events are raised and which panel shows them. Events come from three
 * triggers, namely idle time, closing a panel and a count of animations, or from a key given
 * directly. The fixture wires the closing of panels to the event manager, and the helpers fix the
 * next roll just before the trigger that uses it. IsOpenEvent is the state shared by all of this:
 * it marks an event as raised, possibly before its panel is visible.
 */
#include "config/ItemTables.h"
#include "museum/StoresTest.h"
#include "museum/events/EventManager.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

/// An empty panel on the layer that it is opened with, or else on that of the events.
class LayerPanel final : public UIBase {
public:
    void Init() override { SetLayer(param.AtOr(0, LayerMenue::EVENT)); }
};

namespace {

constexpr const char* kQuestion = "UI_RandomEvent";
constexpr const char* kOutcome = "UI_RandomWaJueEvent";

/// The event manager over three blank standing screens. Nothing else draws on chance, so its rolls can be loaded.
class EventManagerTest : public StoresTest {
protected:
    void SetUp() override { StartEvents(); }

    void StartEvents() {
        // The restart comes first, and the layouts must exist before the screens open. Tests call
        // this again to get a manager with no events behind it, or to load changed tables.
        Start();
        ComponentCatalog::Instance().Add<LayerPanel>();
        for (const char* name : {"Screen", "Bar", "Top", "Popup", kQuestion, kOutcome}) {
            world.assets.files[fmt::format("layouts/UI/{}.xml", name)] = R"(<Panel component="LayerPanel"/>)";
        }
        Panels().OpenUI("Screen", {LayerMenue::PUBLIC});
        Panels().OpenUI("Bar", {LayerMenue::MONEY_BAR});
        Panels().OpenUI("Top", {LayerMenue::TOP_UI});
        // This runs before the panel is gone, so a close is judged with that panel still counted
        // as open.
        Panels().beforeClose = [] { Events().JudgeCanEventUI(); };
        Events().Init();
    }

    static EventManager& Events() { return EventManager::Instance(); }
    static UIManager& Panels() { return UIManager::Instance(); }
    static void BeIn(const char* scene) { World::Current().ActiveScene().name = scene; }

    /// Makes the next roll of 0 to 99 come out as given.
    static void LoadRoll(int roll) {
        // Looks for a seed whose first draw is the wanted roll, then installs a fresh generator
        // with it, since the one that was tried has used up that draw. Anything drawn in between
        // would spoil the roll.
        std::uint64_t seed = 0;
        while (Random(seed).Range(0, 100) != roll) ++seed;
        Chance() = Random(seed);
    }

    bool IdlingRaises(int roll) {
        LoadRoll(roll);
        // Slightly more than fifty seconds, so each call passes one idle check.
        Run(50.2F);
        return Events().IsOpenEvent;
    }

    bool ClosingRaises(int roll, LayerMenue layer = LayerMenue::Museum) {
        Panels().OpenUI("Popup", {layer});
        // Loaded after the panel has opened, so that the roll is still unused when the close is
        // judged.
        LoadRoll(roll);
        Panels().CloseUI(layer);
        world.Step();
        return Events().IsOpenEvent;
    }

    /// The type that a panel of the events was opened with, or -1 if it is not open. Closes it.
    int TakeType(const char* panel) {
        const UIBase* open = Panels().GetResUI(panel);
        if (!open) return -1;
        // The type is the last argument of the panel and must be read before the panel closes.
        const int type = open->param.At<int>(open->param.Count() - 1);
        Panels().CloseUI(LayerMenue::EVENT);
        world.Step();
        return type;
    }
};

TEST_F(EventManagerTest, TheIdleChanceGrowsEveryFiftySecondsUntilAPanelOpens) {
    EXPECT_FALSE(IdlingRaises(21));
    EXPECT_FALSE(IdlingRaises(41));
    // Opening a panel resets the idle chance. The second check fails at 41 but would pass at 40,
    // so without the reset the next one would let 21 through.
    Panels().OpenUI("Popup", {LayerMenue::UI});
    world.Step();
    Panels().CloseUI(LayerMenue::UI);
    EXPECT_FALSE(IdlingRaises(21));
    EXPECT_TRUE(IdlingRaises(40));

    EXPECT_THAT(Events().Eventdata->Key, AllOf(Ge(101), Le(109)));
    // A museum question is marked as open at once, but its panel follows about a second later.
    EXPECT_EQ(TakeType(kQuestion), -1);
    Run(1.3F);
    EXPECT_EQ(TakeType(kQuestion), kMuseumEvent);
}

TEST_F(EventManagerTest, AnExpeditionHoldsTheIdleEventBackAndLeavesItsChanceRaised) {
    BeIn("ExploreScene");
    EXPECT_FALSE(IdlingRaises(0));
    BeIn("MainScene");
    // A roll of 40 needs the raised chance of a second check, so the check during the expedition
    // counted although it could raise nothing.
    EXPECT_TRUE(IdlingRaises(40));
}

TEST_F(EventManagerTest, TheCloseChanceGrowsWithEachCloseAndStartsAfreshAfterAnEvent) {
    EXPECT_FALSE(ClosingRaises(11));
    EXPECT_FALSE(ClosingRaises(0, LayerMenue::Knapsack)) << "a blocking panel is still open when it closes";
    EXPECT_TRUE(ClosingRaises(30));
    Run(1.3F);
    EXPECT_EQ(TakeType(kQuestion), kMuseumEvent);

    // Cleared by hand because ClosingRaises returns this flag and would otherwise report the old
    // event. A roll of 11 then fails as it did on the first close.
    Events().IsOpenEvent = false;
    EXPECT_FALSE(ClosingRaises(11));
}

TEST_F(EventManagerTest, AnEventIsDroppedUnderAPanelAndKeepsTheCloseChanceOff) {
    Events().GetRandomEventByKey(101);
    Panels().OpenUI("Popup", {LayerMenue::Museum});
    // The panel opened during the delay, so the question is given up when its time comes. The flag
    // stays set, and that is what ClosingRaises then returns, not a new event.
    Run(2);
    EXPECT_TRUE(ClosingRaises(0)) << "the dropped event is still marked as open";
    Run(2);
    EXPECT_EQ(TakeType(kQuestion), -1);
}

TEST_F(EventManagerTest, EveryTenthAnimationRaisesAnEventOutsideTheCoolDown) {
    const auto raises = [](int calls) {
        // Cleared first, so that the result comes from these calls alone.
        Events().IsOpenEvent = false;
        while (calls-- > 0) Events().JudgeAnimation();
        return Events().IsOpenEvent;
    };
    Panels().OpenUI("Popup", {LayerMenue::UI});
    EXPECT_FALSE(raises(9));
    EXPECT_TRUE(raises(1));
    // The cool-down ends between 179 and 181 seconds. Ten calls within it give no head start:
    // afterwards nine still raise nothing.
    Run(179);
    EXPECT_FALSE(raises(10));
    Run(2);
    EXPECT_FALSE(raises(9));
    EXPECT_TRUE(raises(1));
}

TEST_F(EventManagerTest, KeysGoToTheirPanelsOnceTheFirstExpeditionEventIsOver) {
    Events().GetRandomEventByKey(5002);
    EXPECT_EQ(TakeType(kOutcome), kExploreEvent) << "outside an expedition nothing is replaced";

    BeIn("ExploreScene");
    Events().GetPropEvent(6101);
    // The first event of an expedition replaces the requested key, here 6101 by 508, and opens as
    // a question.
    EXPECT_EQ(Events().Eventdata->Key, 508);
    EXPECT_EQ(TakeType(kQuestion), kExploreEvent);

    // Starting again brings back the state before the first expedition event. This time 501 takes
    // that place under its own key, which lets 6101 through afterwards.
    StartEvents();
    BeIn("ExploreScene");
    Events().GetRandomEventByKey(501);
    EXPECT_EQ(Events().Eventdata->Key, 501);
    EXPECT_EQ(TakeType(kQuestion), kExploreEvent);
    Events().GetPropEvent(6101);
    EXPECT_EQ(Events().Effectdata->Key, 6101);
    EXPECT_EQ(TakeType(kOutcome), kExploreEvent);
    EXPECT_FALSE(Events().IsOpenEvent);
}

TEST_F(EventManagerTest, RewardsAreReadInPairs) {
    SetTable("Box", {"1,odd,4001;5;4002;-2;4003", "2,single,4001"});
    StartEvents();
    // Ids and amounts alternate. The trailing 4003 has no amount and is left out, and a lone id
    // gives an empty list.
    EXPECT_THAT(Events().GetBaoXiangEffect(1), ElementsAre(EffectInfo{4001, 5}, EffectInfo{4002, -2}));
    EXPECT_THAT(Events().GetBaoXiangEffect(2), IsEmpty());
    EXPECT_FAILS_WITH(Events().GetEffectDataByKey(3), "EffectConfig");
}

}  // namespace
