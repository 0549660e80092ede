/*
 * Checks the income that exhibits on display pay every five seconds, together with the labels that
 * announce it. The fixture puts two exhibits on stands and works out what each should pay, then
 * the tests let game time pass and compare the gold. Payment and labels are checked apart, because
 * the sum must arrive even when no label can be shown.
 */
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"
#include "museum/events/EventManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two exhibits on display, with the income just begun.
class IncomeTest : public GameTest {
protected:
    IncomeTest() {
        SkipLevelUps();
        first = Display(99001, 1);
        second = Display(99003, 4);
        // Gold is set to zero and the income started only after both exhibits stand, so the first
        // payment holds their two sums and nothing else.
        Player().SetGold(0);
        EventManager::Instance().IsStartAcount = true;
    }

    /// Returns what the exhibit pays at a time.
    static double Display(int exhibit, int stand) {
        Treasures().UnLockTreasureToStoreData(exhibit);
        Treasures().GetTreasureDataByID(exhibit)->TreasureState = 1;
        Treasures().GetShowTableDataByID(stand)->Unlock = 1;
        Treasures().GetShowTableDataByID(stand)->TreasureID = exhibit;
        // Five seconds' worth of the exhibit's coins.
        return 5.0 * Treasures().GetTreasureCoinsByID(exhibit);
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> shown;
        for (const Text* text : game.GetWorld().Find("TipsLayer").AllBelow<Text>()) {
            // Labels that have faded stay in the layer for later use, so hidden ones must be
            // skipped.
            if (text->Object().IsVisible()) shown.push_back(text->GetText());
        }
        return shown;
    }

    double first = 0;
    double second = 0;
};

TEST_F(IncomeTest, EachStandPaysEveryFiveSecondsUnderALabelThatStaysOverIt) {
    game.Wait(4.8F);
    EXPECT_EQ(Player().Gold(), 0);
    game.Wait(0.3F);
    EXPECT_EQ(Player().Gold(), first + second);
    EXPECT_THAT(Labels(), ElementsAre("+ " + GameModuleManager::CountToKorM(first),
                                      "+ " + GameModuleManager::CountToKorM(second)));

    game.Wait(0.4F);
    const Vec2 stand = Camera::Main().WorldToScreen(game.GetWorld().Find("SceneExhibitionStand/Pos_1001").Position());
    const Vec2 label = game.Find("TipsLayer/NumberText").Position();
    EXPECT_NEAR(label.x, stand.x, 40);
    // The label sits about 120 above the stand; the tolerance leaves room for its movement.
    EXPECT_NEAR(label.y, stand.y + 120, 60);

    game.Wait(1);
    EXPECT_THAT(Labels(), IsEmpty());
    game.Wait(4);
    EXPECT_EQ(Player().Gold(), 2 * (first + second));
    // Two payments of two labels each would leave four children if labels were not reused.
    EXPECT_EQ(game.GetWorld().Find("TipsLayer").ChildCount(), 2) << "labels are used again";
}

TEST_F(IncomeTest, TheSameSumArrivesUnseenUnderAPanelAndWithoutStands) {
    game.Open("UI_KnapsackProp");
    game.Wait(5.2F);
    EXPECT_EQ(Player().Gold(), first + second);
    EXPECT_THAT(Labels(), IsEmpty());

    Panels().CloseUI(LayerMenue::Knapsack);
    // Under another name the stands can't be found, so there is no place for a label, yet the
    // payment at ten seconds still arrives.
    game.GetWorld().Find("SceneExhibitionStand").name = "Elsewhere";
    game.Wait(5);
    EXPECT_EQ(Player().Gold(), 2 * (first + second));
    EXPECT_THAT(Labels(), IsEmpty());
}

}  // namespace
