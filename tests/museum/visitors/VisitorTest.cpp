/*
 * Plays visitors through the running museum: they come in at the door, queue, walk to a free spot,
 * admire its exhibit and leave by the exit. The game manager holds the lists of guests, spots and
 * doors, and the controller of a guest moves it from state to state. Tests set the pace of
 * arrivals, occupy or free spots, step the game and compare positions, states, animations and the
 * counter text. The last test needs no scene and checks how kinds of guest are drawn by weight.
 */
#include <map>
#include <set>

#include "engine/animation/Rig.h"
#include "engine/navigation/NavGrid.h"
#include "engine/render/Picture.h"
#include "engine/ui/Text.h"
#include "framework/scenes/CSceneManager.h"
#include "museum/actors/AIController.h"
#include "museum/actors/BaseActor.h"
#include "museum/events/EventManager.h"
#include "museum/halls/BuildingManager.h"
#include "museum/scene/InputManager.h"
#include "museum/visitors/GuestKinds.h"
#include "museum/visitors/QueueUp.h"
#include "museum/visitors/VisitState.h"
#include "support/GameTest.h"

namespace {

class Visitors : public GameTest {
protected:
    static GameManager& Museum() { return GameManager::Instance(); }
    static double Now() { return World::Current().Time().now; }
    static FSMStateID StateOf(const Ref<BaseActor>& guest) { return guest->AiController->CurrentStateID(); }
    static std::string_view AnimationOf(const Ref<BaseActor>& guest) {
        return guest->GetAnimationPlayer()->CurrentAnimation();
    }
    static std::string Counter() { return World::Current().Find("QueueNumberText").Get<Text>().GetText(); }

    /// Lets one visitor in, and nobody after it.
    static Ref<BaseActor> OnlyVisitor() {
        // Has to come before the guest is made, so that no timed arrival joins it. The guest is
        // then the first in the list, provided that nobody came in earlier.
        Museum().SetRefreshTime(1e9F);
        Museum().CreateGuest(0);
        return Museum().GetGuestList().at(0);
    }

    // GetVisitSpot takes the spot that it returns, so calling it until it gives null leaves none
    // free. No visitor holds these spots, so ExpectOrder would fail while they stay taken.
    static void TakeEverySpot() {
        while (Museum().GetVisitSpot()) continue;
    }

    /// Gives the seconds that it took.
    template <class Condition>
    double RunUntil(Condition isMet) {
        // The limit of 60 seconds is counted on the world's clock, which the steps move on. The
        // condition is tested before the first step and once after each, so tests can also use it
        // to sample something on every step.
        const double start = Now();
        while (!isMet()) {
            if (Now() - start > 60) Fail("waited in vain");
            game.Step();
        }
        return Now() - start;
    }

    /// Everybody is on the floor or grazes its edge, and the spots that are taken are just those that visitors hold.
    static void ExpectOrder() {
        // A multiset keeps duplicates, so a spot that two visitors hold counts 2 and fails the
        // comparison below.
        std::multiset<const VisitSpotCom*> held;
        int queueing = 0;
        for (const Ref<BaseActor>& guest : Museum().GetGuestList()) {
            // The cast gives null for a visitor in any other kind of state, which then holds no
            // spot.
            const auto* visit = dynamic_cast<const VisitState*>(guest->AiController->CurrentState().get());
            if (visit && visit->Spot()) held.insert(visit->Spot());
            queueing += StateOf(guest) == FSMStateID::QueueUp;
            const Vec2 feet = guest->Object().Position();
            // The feet and four points 0.04 away on the diagonals; one walkable point is enough,
            // since a visitor at the very edge may stand just outside a walkable cell.
            const Vec2 offsets[] = {{0, 0}, {0.04F, 0.04F}, {-0.04F, 0.04F}, {0.04F, -0.04F}, {-0.04F, -0.04F}};
            EXPECT_TRUE(std::ranges::any_of(
                offsets, [&](Vec2 offset) { return NavGrid::Active()->Map().IsWalkable(feet + offset); }))
                << feet.x << ' ' << feet.y;
        }
        for (const Ref<VisitSpotCom>& spot : Museum().GetVisitSpotsList()) {
            // A locked spot must have no holder, whatever its IsFree says. An unlocked one must
            // have exactly one holder when taken and none when free.
            EXPECT_EQ(held.count(spot.Get()), spot->IsUnLock && !spot->IsFree ? 1U : 0U) << spot->Object().name;
        }
        EXPECT_EQ(Museum().CurrentQueueNumber(), queueing);
    }
};

TEST_F(Visitors, AVisitorQueuesAdmiresAnExhibitAndLeaves) {
    const Ref<BaseActor> guest = OnlyVisitor();
    const Ref<SceneObject> body = guest->Object();
    EXPECT_EQ(guest->ActorID, 10100);
    EXPECT_EQ(body->Position(), Museum().GetDoorList()[0]->Position());
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_EQ(Player().getTaskCountByType(eTaskType::Customer_N), 1);

    // The visitor leaves the queue count as soon as it sets off for its spot, while the earnings
    // event waits for its arrival.
    RunUntil([&] { return StateOf(guest) == FSMStateID::VisitStart; });
    EXPECT_EQ(Counter(), "0/3");
    EXPECT_FALSE(EventManager::Instance().IsStartAcount);

    // A visitor enters this list on reaching its spot, not when the spot is assigned, so the
    // position can be checked at once.
    RunUntil([&] { return !Museum().VisitGuestList.empty(); });
    const Ref<VisitSpotCom> spot = Museum().GetVisitSpotsList()[0];
    EXPECT_LT(Length(body->Position() - spot->Object().Position()), 0.001F);
    EXPECT_EQ(guest->CurrentSplotName, "spot_1001_1");
    EXPECT_FALSE(spot->IsFree);
    EXPECT_TRUE(EventManager::Instance().IsStartAcount);

    std::set<std::string_view> shown;
    // The visit is timed from arrival to departure, and the condition notes the animation of each
    // step on the way.
    const double stay = RunUntil([&] {
        shown.insert(AnimationOf(guest));
        return StateOf(guest) == FSMStateID::Leave;
    });
    EXPECT_NEAR(stay, Museum().Waitime(), 0.1);
    // The face point lies to the right of this spot, and a little nearer to the viewer.
    EXPECT_THAT(shown,
                testing::AllOf(testing::IsSubsetOf({"standa", "pza", "huanhua"}), testing::SizeIs(testing::Ge(2))));
    EXPECT_TRUE(guest->GetAnimationPlayer()->mirrored);
    EXPECT_TRUE(spot->IsFree);
    EXPECT_THAT(Museum().VisitGuestList, testing::IsEmpty());

    Vec3 lastSeen{0};
    RunUntil([&] {
        // The reference turns false once the visitor's body is destroyed, so its position has to
        // be noted while it still exists.
        if (body) lastSeen = body->Position();
        return !body;
    });
    EXPECT_LT(Length(lastSeen - Museum().GetDoorList()[1]->Position()), 0.05F);
    EXPECT_THAT(Museum().GetGuestList(), testing::IsEmpty());
}

TEST_F(Visitors, TheQueueFillsToItsCapacityAndMovesUpWhenASpotComesFree) {
    TakeEverySpot();
    // A fraction shows where the limit bites: with 5 waiting, 5 is below 5.5 and a sixth may join;
    // with 6 nobody else may.
    Museum().SetMaxQueueNumber(5.5F);
    Museum().SetRefreshTime(1);
    game.Wait(15);
    ASSERT_EQ(Counter(), "6/5.5");
    // A copy of the list keeps the numbering of these six when the first one leaves and others
    // come in.
    const std::vector<Ref<BaseActor>> line = Museum().GetGuestList();
    const Vec2 places[] = {{0, 0}, {-0.25F, -0.1F}, {-0.5F, -0.2F}, {-0.3F, -0.3F}, {0, -0.45F}, {0.3F, -0.6F}};
    // Places are offsets from the queue's own object. A visitor counts as standing there only when
    // it also shows the waiting animation.
    const auto expectAt = [&](std::size_t guest, std::size_t place) {
        const Vec2 offset = line[guest]->Object().Position() - Museum().GetQueueCom().Object().Position();
        EXPECT_LT(Length(offset - places[place]), 0.001F) << guest;
        EXPECT_EQ(AnimationOf(line[guest]), "standb");
    };
    for (std::size_t i = 0; i < line.size(); ++i) expectAt(i, i);
    // The sixth place lies lower on the screen than the fifth, so its visitor must be drawn in
    // front.
    EXPECT_GT(line[5]->GetSortLayer(), line[4]->GetSortLayer());
    EXPECT_EQ(line[0]->GetSortLayer(), 11);

    // One free spot takes the head of the line away, so the visitor who stood at place i must now
    // stand at place i - 1.
    Museum().SetVisitSpotState("spot_1001_2", true);
    game.Wait(2);
    EXPECT_EQ(StateOf(line[0]), FSMStateID::VisitStart);
    for (std::size_t i = 1; i < line.size(); ++i) expectAt(i, i - 1);
}

TEST_F(Visitors, ANewcomerHeadsForTheHeadUntilItAsksAgainAndTheLineMovesUpWithinHalfASecond) {
    TakeEverySpot();
    Museum().SetMaxQueueNumber(10);
    Museum().SetRefreshTime(0.7F);
    RunUntil([&] { return Museum().GetQueueCom().Count() == 10; });
    const std::vector<Ref<BaseActor>> line = Museum().GetGuestList();
    // Short enough to catch the tenth visitor before it asks for its place again.
    game.Wait(0.3F);
    EXPECT_GT(line.back()->Object().Position().y, Museum().GetDoorList()[0]->Position().y)
        << "its first steps lead uphill, to the head of the line";
    game.Wait(10);
    const Vec2 end = Museum().GetQueueCom().GetQueuePosition(9);
    EXPECT_LT(Length(Vec2{line.back()->Object().Position()} - end), 0.001F) << "and the next request to its place";

    Museum().SetVisitSpotState("spot_1001_1", true);
    RunUntil([&] { return StateOf(line[0]) == FSMStateID::VisitStart; });
    // Gathers everyone seen running at some moment of the window, so a visitor who has already
    // stopped still counts. The head of the line is included, as it runs to its spot.
    std::set<const BaseActor*> running;
    const double start = Now();
    // Half a second and a small margin for the steps.
    while (Now() - start < 0.55) {
        game.Step();
        for (const Ref<BaseActor>& guest : line) {
            if (AnimationOf(guest).starts_with("run")) running.insert(guest.Get());
        }
    }
    EXPECT_EQ(running.size(), line.size());
}

TEST_F(Visitors, ABubbleFollowsItsVisitorUntilItIsTappedOrTheVisitorLeaves) {
    const Ref<BaseActor> guest = OnlyVisitor();
    const SceneObject& bubbles = World::Current().Find("PathMap/NpcSlider");
    int taps = 0;
    // Each new bubble must replace the one before, so a single child remains, and replacing must
    // not call the old callback: taps is 1 after the later tap.
    for (const int face : {1, 2, 3}) {
        guest->ShowPopUp([&] { taps += 1; }, face);
        ASSERT_EQ(bubbles.ChildCount(), 1);
        EXPECT_NE(bubbles.Child(0).Get<Picture>().sprite, nullptr) << face;
    }
    RunUntil([&] { return !Museum().VisitGuestList.empty(); });
    // Gives the bubble a step to catch up with the visitor's final position.
    game.Step();
    EXPECT_LT(Length(bubbles.Child(0).Position() - guest->Object().Position() - Vec3{-0.4F, 0.7F, 0}), 0.001F);
    game.Tap(bubbles.Child(0));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(bubbles.ChildCount(), 0);

    guest->ShowPopUp([&] { taps += 1; }, 1);
    // Removing the visitor takes its bubble away without counting as a tap.
    Museum().RemoveGuest(*guest);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(bubbles.ChildCount(), 0);
}

TEST_F(Visitors, ACrowdAtTheDoorIsLimitedByTheListedSpots) {
    Museum().SetMaxQueueNumber(10);
    // All fifty are asked for before the game takes a step, so nobody can move on from the queue.
    // The maximum of 10 does not hold back these direct calls, as 36 get in.
    for (int i = 0; i < 50; ++i) Museum().CreateGuest(0);
    EXPECT_EQ(Counter(), "36/10");
    Player().UnlockTable(2);
    // Opening the second hall lengthens the list, which starts with 27 entries.
    EXPECT_EQ(Museum().GetVisitSpotsList().size(), 45U);
}

TEST_F(Visitors, OpeningAHallFreesNoSpotThatIsHeld) {
    Player().UnlockTable(2);
    Museum().SetRefreshTime(0.5F);
    game.Wait(20);
    // Makes sure that a spot in the second hall is really taken, or the check after opening the
    // third would prove nothing.
    ASSERT_FALSE(World::Current().Find("spot_1002_1").Get<VisitSpotCom>().IsFree);
    Player().UnlockTable(3);
    // A spot that was freed under its visitor would show up here as held but marked free.
    ExpectOrder();
}

TEST_F(Visitors, AVisitorWhoseSpotWasSnatchedWaitsForAnother) {
    const Ref<BaseActor> guest = OnlyVisitor();
    TakeEverySpot();
    // Sends the visitor on from the queue although no spot is left, as if another had taken its
    // spot in between.
    guest->AiController->SetTransition(FSMStateID::VisitStart);
    game.Wait(20);
    EXPECT_EQ(StateOf(guest), FSMStateID::VisitStart);
    Museum().SetVisitSpotState("spot_1001_3", true);
    RunUntil([&] { return guest->CurrentSplotName == "spot_1001_3"; });
}

TEST_F(Visitors, ATransitionThatLeadsNowhereLeavesTheVisitorInItsState) {
    const Ref<BaseActor> guest = OnlyVisitor();
    AIController& machine = *guest->AiController;
    const std::shared_ptr<FSMState> queueing = machine.CurrentState();
    // The reported id changes, but the state object stays the same, so the two disagree from here
    // on.
    machine.SetTransition(FSMStateID::VisitEnd);
    EXPECT_EQ(machine.CurrentState(), queueing);
    EXPECT_EQ(StateOf(guest), FSMStateID::VisitEnd);

    machine.PerformTransition(Transition::VisitOver, 0);
    EXPECT_EQ(machine.CurrentState(), queueing);
    EXPECT_EQ(StateOf(guest), FSMStateID::VisitEnd);
    // The queueing state keeps acting, so the visitor still gets to its visit, now with a
    // different state object. Both conditions are needed to tell this from a change of the id
    // alone.
    RunUntil([&] { return StateOf(guest) == FSMStateID::VisitStart && machine.CurrentState() != queueing; });
}

TEST_F(Visitors, TappingHurriesVisitorsForASecondAndHoldingHalvesAVisit) {
    const Ref<BaseActor> guest = OnlyVisitor();
    const Vec2 lawn{375, 420};
    // Tap measures y from the opposite edge to the posted events, so 420 becomes 1334 - 420 = 914
    // for the same point.
    game.Tap(Vec2{375, 1334 - lawn.y});
    game.Wait(0.8F);
    EXPECT_EQ(guest->GetSpeed(), 2);
    EXPECT_EQ(guest->TimeScale(), 2);
    // Together with the 0.8 seconds above this makes 1.1, just past the second that the hurry
    // lasts.
    game.Wait(0.3F);
    EXPECT_EQ(guest->GetSpeed(), 0.87F);
    EXPECT_EQ(guest->TimeScale(), 1);

    RunUntil([&] { return !Museum().VisitGuestList.empty(); });
    // No release follows, so the press is held for the whole visit.
    game.GetWorld().GetInput().Post({.kind = InputEvent::Kind::Press, .point = lawn});
    EXPECT_NEAR(RunUntil([&] { return StateOf(guest) == FSMStateID::Leave; }), Museum().Waitime() / 2, 0.15);
}

TEST_F(Visitors, EveryPlaceThatAVisitorIsSentToIsOnTheFloorAndCanBeReached) {
    WalkMap& map = NavGrid::Active()->Map();
    std::map<std::string, Vec2> places{{"exit", Museum().GetDoorList()[1]->Position()}};
    for (int i = 0; i < 15; ++i) places[fmt::format("queue {}", i)] = Museum().GetQueueCom().GetQueuePosition(i);
    // Stops the test if spots are missing, as the loop over a short list would pass without
    // checking them.
    ASSERT_EQ(Museum().GetVisitSpotsList().size(), 27U);
    for (const Ref<VisitSpotCom>& spot : Museum().GetVisitSpotsList()) {
        places[spot->Object().name] = spot->Object().Position();
        EXPECT_NE(Museum().GetFacePoint(spot->FaceObjName), nullptr) << spot->Object().name;
    }
    for (const auto& [name, place] : places) {
        EXPECT_TRUE(map.IsWalkable(place)) << name;
        EXPECT_THAT(map.FindWay(Museum().GetDoorList()[0]->Position(), place), testing::Not(testing::IsEmpty()))
            << name;
    }
}

TEST_F(Visitors, AnHourOfCrowdsLeavesNobodyStuckAndNoSpotHeldByNobody) {
    CrowdMuseum();
    std::map<int, int> firstSeen;
    std::set<std::string> visited;
    // Stops at the first second with a failure, so one stuck visitor does not fill the log for the
    // rest of the hour.
    for (int second = 0; second < 3600 && !HasFailure(); ++second) {
        // In the first ten of every hundred seconds, even seconds press and odd ones release. The
        // last of them, 9, is odd, so no press is left held.
        if (second % 100 < 10)
            game.GetWorld().GetInput().Post(
                {.kind = second % 2 ? InputEvent::Kind::Release : InputEvent::Kind::Press, .point = {375, 420}});
        // Switches the guests off at second 300 of every 600 and on again at 320. Those twenty
        // seconds count towards the limit of 150 below.
        if (second % 600 == 300 || second % 600 == 320) Museum().ActiveGuests(second % 600 == 320);
        game.Wait(1);
        ExpectOrder();
        for (const Ref<BaseActor>& guest : Museum().GetGuestList()) {
            // try_emplace stores the second only for an id not seen before and otherwise returns
            // the stored one. A visitor first seen at 40 and still present at 190 gives 150 and
            // fails.
            EXPECT_LT(second - firstSeen.try_emplace(guest->ActorID, second).first->second, 150);
        }
        for (const Ref<BaseActor>& guest : Museum().VisitGuestList) visited.insert(guest->CurrentSplotName);
    }
    EXPECT_EQ(visited.size(), 27U);
    EXPECT_GT(firstSeen.size(), 1000U);
}

TEST_F(Visitors, EnteringTheMuseumFromItselfBindsTheStandsAndEmptiesTheQueue) {
    TakeEverySpot();
    game.Wait(15);
    ASSERT_EQ(Museum().GetQueueCom().Count(), 3);
    const Ref<SceneObject> body = Museum().GetGuestList()[0]->Object();

    CSceneManager::Instance().ChangeScene("MainScene");
    // The old scene's visitors are gone after this step, and the references to them turn false.
    game.Step();
    EXPECT_FALSE(body);
    EXPECT_EQ(Museum().GetQueueCom().Count(), 0);
    EXPECT_EQ(Counter(), "0/3");
    EXPECT_EQ(BuildingManager::Instance().GetBuildingList().size(), 6U);
    // All spots were taken before the change, so a visitor can only reach one if the new scene
    // begins with free spots.
    RunUntil([&] { return !Museum().VisitGuestList.empty(); });
    ExpectOrder();
}

TEST(GuestKinds, SharesAreRoundedToWholePercents) {
    struct Case {
        std::vector<int> weights;
        float roll;
        std::size_t index;
    };
    // Thirds become 33 percent each, so 0.34 falls to the second kind and the last one takes what
    // is left. A share of 1 in 300 rounds to 0 and is not drawn even by a roll of 0, while 1 in
    // 200 rounds up to 1 percent and 1 in 8 to 13. With no weight at all the last kind is chosen.
    for (const auto& [weights, roll, index] : std::vector<Case>{{{1, 1, 1}, 0.33F, 0},
                                                                {{1, 1, 1}, 0.34F, 1},
                                                                {{1, 1, 1}, 1, 2},
                                                                {{1, 299}, 0, 1},
                                                                {{1, 199}, 0.009F, 0},
                                                                {{1, 7}, 0.127F, 0},
                                                                {{0, 0, 0}, 0, 2}}) {
        EXPECT_EQ(MakerProbabilityValue(AnalysisProbability(weights), roll), index)
            << testing::PrintToString(weights) << ' ' << roll;
    }
}

}  // namespace
