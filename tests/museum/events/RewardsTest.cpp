/*
 * Checks how batches of rewards are paid out by two runners, one for the museum and one for
 * expeditions. A batch is queued by CreateEventEffect and arrives about 0.2 seconds later, which
 * is when gold, items, power and board moves take effect and tips appear. The tests look at the
 * moments before and after the arrival, and at what ends the wait early: another batch, a pause or
 * a quit. Both runners change the same player data, but the expedition also keeps a tally of the
 * items won.
 */
#include "museum/events/BaoXiangEffectManager.h"
#include "museum/events/BoardControl.h"
#include "museum/events/EventEffectManager.h"
#include "museum/events/EventManager.h"
#include "support/GameTest.h"
#include "support/Tips.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

constexpr int kGold = 4001;
constexpr int kDiamonds = 4002;
constexpr int kInfluence = 4003;
constexpr int kPower = 4004;
constexpr int kMedal = 2006;
constexpr int kCoral = 3007;
constexpr int kJadeItem = 6002;
constexpr int kJade = 99002;

class MockBoard : public BoardControl {
public:
    MOCK_METHOD(void, StartMove, (int), (override));
    MOCK_METHOD(void, EventEffectBackMove, (int), (override));
    MOCK_METHOD(void, EventEffectBackToStartPoint, (), (override));
    MOCK_METHOD(void, UsePromp, (float), (override));
};

class RewardsTest : public GameTest {
protected:
    RewardsTest() { SkipLevelUps(); }

    static RewardRunner& Museum() { return BaoXiangEffectManager::Instance(); }
    static RewardRunner& Expedition() { return EventEffectManager::Instance(); }

    /// Lets earlier tips fade, and runs until these rewards have arrived.
    void Give(RewardRunner& runner, const std::vector<EffectInfo>& rewards) {
        game.Wait(4);
        runner.CreateEventEffect(rewards);
        // Longer than the delay of a batch, but short enough that its tips are still on screen.
        game.Wait(0.3F);
    }
};

TEST_F(RewardsTest, ABatchArrivesAfterAMomentAndItsLaterItemsAreToldLater) {
    Player().SetGold(0);
    Museum().CreateEventEffect({{kGold, 100}, {0, 7}, {kMedal, 2}, {kCoral, 1}});
    game.Wait(0.1F);
    EXPECT_EQ(Player().Gold(), 0);

    game.Wait(0.2F);
    EXPECT_EQ(Player().Gold(), 100);
    EXPECT_EQ(Held(kMedal), 2);
    EXPECT_EQ(Held(kCoral), 1);
    // Four rewards were queued, but the one with id 0 is passed over and not counted.
    EXPECT_EQ(EventManager::Instance().BaoXiangCount, 3);
    // The coral is already held here although its tip is still to come.
    EXPECT_THAT(TipsShown(), UnorderedElementsAre("获得金币 100", "获得物品 冒险家勋章"));

    game.Wait(0.3F);
    EXPECT_THAT(TipsShown(), testing::Contains("获得物品 红珊瑚"));
    EXPECT_FALSE(EventManager::Instance().ISTipsPopup);
}

TEST_F(RewardsTest, ASecondBatchWithinTheMomentArrivesWithTheFirstAndItsOwnMomentFindsNone) {
    Player().SetGold(0);
    Museum().CreateEventEffect({{kGold, 5}});
    game.Wait(0.1F);
    Museum().CreateEventEffect({{0, 3}, {kGold, 7}, {kCoral, 1}});
    // At 0.25 seconds the first batch is due and the second is not, yet both are paid: 5 + 7 gold
    // and the coral, so the count is 3.
    game.Wait(0.15F);
    EXPECT_EQ(Player().Gold(), 12);
    EXPECT_EQ(Held(kCoral), 1);
    EXPECT_EQ(EventManager::Instance().BaoXiangCount, 3);

    game.Wait(0.1F);
    EXPECT_EQ(Player().Gold(), 12);
    // The second batch's own moment finds the queue empty and sets the count to 0 without paying
    // again.
    EXPECT_EQ(EventManager::Instance().BaoXiangCount, 0);
}

TEST_F(RewardsTest, TheFamiliesPayAlikeAndWordTheirTipsApart) {
    const std::pair<RewardRunner*, std::vector<std::string>> cases[] = {
        {&Museum(), {"获得金币 " + GameModuleManager::CountToKorM(12500), "获得钻石 -5", "获得影响力 2"}},
        {&Expedition(), {"获得金币 12500", "事件惩罚已取消,钻石-5", "获得影响力 2"}},
    };
    for (const auto& [runner, tips] : cases) {
        Player().SetGold(1);
        Player().SetDiamond(3);
        const double influence = Player().Influence();
        Give(*runner, {{kGold, 12500}, {kDiamonds, -5}, {kInfluence, 2}});
        EXPECT_EQ(Player().Gold(), 12501);
        // 3 - 5 stops at zero instead of going negative.
        EXPECT_EQ(Player().Diamond(), 0);
        EXPECT_EQ(Player().Influence(), influence + 2);
        EXPECT_THAT(TipsShown(), UnorderedElementsAreArray(tips));
    }
}

TEST_F(RewardsTest, TheExpeditionTalliesItsOwnItemsInTheOrderWon) {
    Give(Museum(), {{kMedal, 5}});
    Give(Expedition(), {{kCoral, 3}, {kJadeItem, 1}, {kMedal, 2}, {kCoral, -1}, {kDiamonds, 1}});
    // The museum's five medals are not in the tally, and neither are the treasure and the
    // diamonds. Coral is 3 - 1 = 2 and keeps its first place although it changed last.
    EXPECT_THAT(Expedition().GetGoodsFromResultGoodsList(), ElementsAre(std::pair(kCoral, 2), std::pair(kMedal, 2)));
    EXPECT_EQ(Held(kMedal), 7);
    // This item stands for a treasure, so it marks that treasure as owned instead of going into
    // the backpack.
    EXPECT_EQ(Held(kJadeItem), 0);
    EXPECT_EQ(Treasures().GetTreasureDataByID(kJade)->IsHave, 1);
    EXPECT_THAT(TipsShown(), testing::Contains("获得宝物 谷纹玉璧"));

    Expedition().CreateEventEffect({{kCoral, 9}});
    // Releasing drops the nine corals still on their way and empties the tally, while items
    // already paid stay held.
    EventEffectManager::Instance().Release();
    game.Wait(1);
    EXPECT_THAT(Expedition().GetGoodsFromResultGoodsList(), IsEmpty());
    EXPECT_EQ(Held(kCoral), 2);
}

TEST_F(RewardsTest, PowerIsGivenAndTakenInTheMuseumTooAndBoardRewardsReachTheBoardInOrder) {
    PowerPool& power = Seam<PowerPool>::Get();
    // The amount is added, limited to the range of the pool, and the new level is returned. A huge
    // gift therefore reveals the ceiling, a huge loss empties the pool, and 0 just reads the
    // level.
    const float ceiling = power.ReducePowerByNumber(1 << 20);
    power.ReducePowerByNumber(-(1 << 20));
    Give(Museum(), {{4005, 20}, {kPower, -8}});
    // 4005 gives a percentage of the ceiling, here 20, while kPower is a plain amount.
    EXPECT_FLOAT_EQ(power.ReducePowerByNumber(0), ceiling * 0.2F - 8);
    EXPECT_THAT(TipsShown(), UnorderedElementsAre("增加体力20", "减少体力-8"));

    // A strict mock makes any further call to the board fail the test.
    testing::StrictMock<MockBoard> board;
    Seam<BoardControl>::Connect([&board] { return &board; });
    const testing::InSequence inOrder;
    EXPECT_CALL(board, StartMove(4));
    EXPECT_CALL(board, UsePromp(50));
    Give(Expedition(), {{kPower, 8}, {4006, 4}, {4007, 1}});
    EXPECT_FLOAT_EQ(power.ReducePowerByNumber(0), ceiling * 0.2F);
    // The board is a local object, so the connection must be cut before it goes out of scope.
    Seam<BoardControl>::Connect(nullptr);
}

TEST_F(RewardsTest, AFaultyRewardNeitherLingersNorHoldsUpOthers) {
    // An unknown id makes the call itself fail, and the medal before it is never paid, as the last
    // check shows.
    EXPECT_FAILS_WITH(Museum().CreateEventEffect({{kMedal, 1}, {777, 1}}), "777");

    Seam<BoardControl>::Connect(nullptr);
    Give(Museum(), {{4006, 4}, {kCoral, 1}});
    EXPECT_ERROR_LOGGED("BoardControl");
    // An empty batch gives the runner another arrival before the coral is checked.
    Give(Museum(), {});
    EXPECT_EQ(Held(kCoral), 1);
    EXPECT_EQ(Held(kMedal), 0);
}

TEST_F(RewardsTest, RewardsOnTheirWayOutlastAQuitAndArePaidOnceAcrossAPause) {
    Player().SetGold(0);
    Museum().CreateEventEffect({{kGold, 100}});
    Expedition().CreateEventEffect({{kGold, 20}, {kCoral, 1}});
    // Both batches are still waiting here, and quitting pays them before the save.
    Restart();
    EXPECT_EQ(Player().Gold(), 120);
    EXPECT_EQ(Held(kCoral), 1);

    Museum().CreateEventEffect({{kGold, 3}});
    game.GetWorld().SetPaused(true);
    // Pausing pays at once, with no time passing. The wait after the pause shows that the delay,
    // once over, does not pay a second time.
    EXPECT_EQ(Player().Gold(), 123);
    game.GetWorld().SetPaused(false);
    game.Wait(1);
    EXPECT_EQ(Player().Gold(), 123);
}

}  // namespace
