/*
 * Covers the catalogue of exhibits and the panel in which one of them is raised by a level. The
 * catalogue shows a card for each exhibit, and its button leads to the level panel, or to a map
 * when the exhibit has not been found. The level panel offers the purchase if gold and materials
 * suffice, and otherwise the way to what is missing. Some levels, called breaks here, take
 * materials besides gold. Prepare puts the cauldron just before a chosen level with a purse
 * measured against its price, so a test can miss that price by one coin.
 */
#include "config/TreasureTables.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "museum/figures/FigureModule.h"
#include "panels/exhibits/LevelUpCost.h"
#include "panels/exhibits/UI_UpgradeMaterials.h"
#include "panels/exhibits/UI_UpgradeTreasure.h"
#include "support/GameTest.h"
#include "support/Tips.h"

using testing::ElementsAre;

namespace {

constexpr int kCauldron = 99001;
constexpr int kBrush = 3001;
constexpr int kLacquer = 3002;
constexpr int kPlaster = 3003;
constexpr int kOnNoMap = 4002;
/// Level 10 takes three brushes and two pots of lacquer.
constexpr int kBeforeTwoMaterials = 9;
/// Level 20 also takes plaster, which comes from map 2.
constexpr int kBeforeThreeMaterials = 19;

class ExhibitPanelsTest : public GameTest {
protected:
    ExhibitPanelsTest() { SkipLevelUps(); }

    static TreasureData& Exhibit(int id = kCauldron) { return *Treasures().GetTreasureDataByID(id); }
    static const TreasureUpGradeConfigData& Row(int id = kCauldron) { return *Treasures().GetUpGradeTreasureData(id); }
    // The price belongs to the level that the cauldron has at the moment of the call.
    static int Price() { return Treasures().GetLeveUpExpendCoin(Exhibit(), Row()); }

    static void Prepare(int level, int spareGold, int brushes = 0, int lacquer = 0) {
        // Has to come before the gold is set, because Price reads the level. With spareGold at -1
        // the purse is one coin short, with 0 it is exact.
        Exhibit().LevelNow = level;
        Player().SetGold(Price() + spareGold);
        Stock(kBrush, brushes);
        Stock(kLacquer, lacquer);
    }

    /// Taps, and lets the panel that it opens finish popping up.
    void TapAndSettle(SceneObject& button) {
        game.Tap(button);
        game.Wait(0.2F);
    }

    void OpenCatalogue() { TapAndSettle(game.Find("UI_Main/CatalogueBtn")); }

    void OpenLevelUp() {
        OpenCatalogue();
        TapAndSettle(Card(1).Find("UpGradeBtn"));
    }

    // Child 0 is the template, so the first card has position 1.
    SceneObject& Card(int position) const { return game.Find("UI_UpgradeTreasure/Content").Child(position); }
    std::string Count(int slot) const {
        return game.Find(fmt::format("Materials/Slot{}/Count", slot)).Get<Text>().GetText();
    }
};

TEST_F(ExhibitPanelsTest, TheCatalogueListsEachExhibitOnceAndHidesThoseNotFound) {
    Exhibit(99012).IsHave = 1;
    // Found and at its top level, which puts this exhibit before the cauldron and gives it a
    // button that cannot be pressed.
    Exhibit(99012).LevelNow = Row(99012).Max;
    // Opened twice on purpose: the number of cards is compared with the number of exhibits below
    // and would be too high if cards were added again.
    game.Open("UI_UpgradeTreasure");
    game.Open("UI_UpgradeTreasure");
    game.Wait(0.2F);
    EXPECT_EQ(game.Find("UI_UpgradeTreasure/Content").ChildCount() - 1, std::ssize(Treasures().GetTreasureDataList()));
    EXPECT_EQ(Screen::TextOf(Card(1).Find("Names")), "黄金面具");
    EXPECT_EQ(Screen::TextOf(Card(1).Find("UpGradeBtn")), "已满级");
    EXPECT_FALSE(Card(1).Find<Button>("UpGradeBtn").IsInteractable());
    EXPECT_EQ(Screen::TextOf(Card(2).Find("Names")), "青铜鼎");
    EXPECT_EQ(Screen::TextOf(Card(3).Find("Names")), "??????");
    EXPECT_EQ(Screen::TextOf(Card(3).Find("Rumour")), "听说在竹林古道有该宝物的消息");

    TapAndSettle(Card(2).Find("UpGradeBtn"));
    EXPECT_EQ(game.TextOf("UI_UpgradeMaterials/TreasureName"), "青铜鼎");
    // Both ways back close the level panel and leave the catalogue usable. The loop opens the
    // panel once more at its end, so StoreButton has something to leave.
    for (const char* back : {"backBtn", "BackButton"}) {
        TapAndSettle(game.Find("UI_UpgradeMaterials").Find(back));
        EXPECT_FALSE(game.IsVisible("UI_UpgradeMaterials"));
        TapAndSettle(Card(2).Find("UpGradeBtn"));
    }
    game.Tap("StoreButton");
    OpenCatalogue();
    game.Tap("UI_UpgradeTreasure/CloseBtn");
    EXPECT_FALSE(Panels().IsAllUIOpen());
}

TEST_F(ExhibitPanelsTest, TheRedDotAndTheLevelButtonNeedTheFullPrice) {
    const struct {
        int level, spareGold, brushes, lacquer;
        bool offered;
    } cases[] = {
        {1, 0, 0, 0, true},
        {1, -1, 9, 9, false},
        {kBeforeTwoMaterials, 0, 3, 2, true},
        {kBeforeTwoMaterials, -1, 3, 2, false},
        {kBeforeTwoMaterials, 0, 2, 2, false},
        {kBeforeTwoMaterials, 0, 3, 1, false},
    };
    // Level 1 needs gold alone, and nine pieces of each material do not make up for one missing
    // coin. Before level 10 the exact price with 3 and 2 pieces is enough, while one coin, brush
    // or pot less is not.
    for (const auto& [level, spareGold, brushes, lacquer, offered] : cases) {
        SCOPED_TRACE(fmt::format("level {}, gold {:+}, materials {} and {}", level, spareGold, brushes, lacquer));
        Prepare(level, spareGold, brushes, lacquer);
        game.Open("UI_UpgradeTreasure");
        EXPECT_EQ(Card(1).Find("RedDot").IsActive(), offered);
        // Enters the level panel without tapping the card, so its buttons can be checked even when
        // the card promises nothing.
        Panels().GetUI<UI_UpgradeTreasure>()->NewEnter();
        EXPECT_EQ(game.IsVisible("LevelButton"), offered);
        // The two buttons exclude each other: one of them is shown, whatever the purse holds.
        EXPECT_NE(game.IsVisible("GoGetButton"), offered);
    }
}

TEST_F(ExhibitPanelsTest, ABreakTakesItsMaterialsAndGoldForGood) {
    // More brushes than needed. The count still reads 3/3, because it is capped at the need, and
    // two brushes must remain at the end.
    Prepare(kBeforeTwoMaterials, 0, 5, 2);
    OpenLevelUp();
    EXPECT_EQ(Count(1), "<color=#34e483>3/3</color>");
    const std::string promised = game.TextOf("NewCoin/Next");
    game.Tap("LevelButton");
    EXPECT_TRUE(game.IsVisible("BreakFlash"));
    EXPECT_EQ(game.TextOf("NewCoin/Now"), promised);

    // The purse is empty now, so this button has taken the place of the one just tapped. A quick
    // second tap lands on it and must not lead away to a map.
    game.Tap("GoGetButton");
    EXPECT_TRUE(game.IsVisible("UI_UpgradeMaterials")) << "the second tap of a hasty pair leads nowhere";
    Restart();
    EXPECT_EQ(Exhibit().LevelNow, 10);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Held(kBrush), 2);
    EXPECT_EQ(Held(kLacquer), 0);
}

TEST_F(ExhibitPanelsTest, NoLevelIsSoldTwiceOrBelowItsPrice) {
    constexpr int kSpare = 50000;
    Prepare(1, kSpare);
    OpenLevelUp();
    game.Tap("LevelButton");
    game.Tap("LevelButton");
    EXPECT_TRUE(game.IsVisible("PlainFlash"));
    EXPECT_EQ(Exhibit().LevelNow, 2);
    // The first level cost exactly its price and left the 50000 spare gold, which would have been
    // touched by a second sale.
    EXPECT_EQ(Player().Gold(), kSpare);

    // Within this time the flash ends and the button takes taps again.
    game.Wait(0.4F);
    EXPECT_FALSE(game.IsVisible("PlainFlash"));
    game.Tap("LevelButton");
    EXPECT_EQ(Exhibit().LevelNow, 3);

    game.Wait(0.4F);
    Player().SetGold(Price() - 1);
    game.Tap("LevelButton");
    EXPECT_EQ(Exhibit().LevelNow, 3);
    EXPECT_THAT(Count(1), testing::StartsWith("<color=#FF0033>"));

    // The tutorial's level-up alone cannot be refused, and its delay may outlive the panel.
    Panels().GetUI<UI_UpgradeMaterials>()->NewUpTreasureLevel();
    game.Tap("StoreButton");
    game.Wait(0.4F);
    // The level is granted although the gold was one coin short and the panel was left before the
    // delay ended.
    EXPECT_EQ(Exhibit().LevelNow, 4);
}

TEST_F(ExhibitPanelsTest, TheLastLevelLeavesNothingToBuy) {
    Prepare(kBeforeThreeMaterials, 0, 6, 4);
    // Prepare stocks brushes and lacquer but no plaster, so the third material of level 20 is
    // added here.
    Treasures().AddKnapsackProp(kPlaster, 2, true);
    OpenLevelUp();
    game.Tap("LevelButton");
    EXPECT_EQ(game.TextOf("NewLevelFull/Now"), "20");
    // At the top level there is no next level to describe, so its figures, the materials and the
    // buttons all have to go.
    for (const char* gone : {"NewLevel", "Materials", "ButtonContent", "StoreButton"})
        EXPECT_FALSE(game.IsVisible(gone)) << gone;
    EXPECT_EQ(Held(kPlaster), 0);
}

TEST_F(ExhibitPanelsTest, ALevelListedTwiceTakesTheLaterMaterials) {
    // A copy, so that the table shared with the game stays as it is.
    TreasureUpGradeConfigData row = Row();
    // The level 2 stands at both indexes, with 101 at the first and 102 at the second; the later
    // entry must win.
    row.Break = {2, 2};
    row.BreakItem = {101, 102};
    EXPECT_EQ(LevelUpCost::Of(Exhibit(), row).breakItemId, 102);
}

TEST_F(ExhibitPanelsTest, TheCatalogueScrollsByDraggingToItsLastCard) {
    // Turns all cards into ones that lead to the level panel; the button of an exhibit not yet
    // found would lead to a map.
    for (TreasureData& exhibit : Treasures().GetTreasureDataList()) exhibit.IsHave = 1;
    OpenCatalogue();
    SceneObject& last = Card(game.Find("UI_UpgradeTreasure/Content").ChildCount() - 1);
    const std::string name = Screen::TextOf(last.Find("Names"));
    for (int drag = 0; drag < 4; ++drag) {
        // Drags upwards, from y 1000 to 350, with a pause for the list to settle. The tap after
        // the loop works if the last card has come into reach.
        game.Drag({375, 1000}, {375, 350});
        game.Wait(0.5F);
    }
    TapAndSettle(last.Find("UpGradeBtn"));
    EXPECT_EQ(game.TextOf("UI_UpgradeMaterials/TreasureName"), name);
}

TEST_F(ExhibitPanelsTest, ACardLeadsToItsMapOrSaysThatItIsClosed) {
    // Together with the cauldron, owned from the start, six exhibits are found. Card 7 is
    // therefore the first one that leads to a map.
    for (int id = 99002; id <= 99006; ++id) Exhibit(id).IsHave = 1;
    OpenCatalogue();
    // Scrolls card 7 into view, since a tap needs a button that is on the screen.
    game.Find("UI_UpgradeTreasure/Scroll View").Get<ScrollView>().SetNormalisedPosition(0.35F);
    game.Tap(Card(7).Find("UpGradeBtn"));
    game.Wait(0.5F);
    EXPECT_THAT(TipsShown(), ElementsAre("当前关卡未开启!"));

    Player().SetMapLevel(3);
    game.Tap(Card(7).Find("UpGradeBtn"));
    EXPECT_FALSE(game.IsVisible("UI_UpgradeTreasure"));
    EXPECT_TRUE(game.IsVisible("UI_StartExplore"));
    EXPECT_EQ(Module<FigureModule>().MapLevel, 2);
}

TEST_F(ExhibitPanelsTest, GoingToFindLeadsToTheFirstMissingMaterialOrForGoldToTheNewestMap) {
    Player().SetMapLevel(3);
    const struct {
        // In the first case brushes are missing and come from map 1. In the second, brushes and
        // lacquer suffice but plaster is missing, which leads to map 2. In the third just gold is
        // missing, so the newest open map, 3, is chosen.
        int level, brushes, map;
    } cases[] = {{kBeforeThreeMaterials, 0, 1}, {kBeforeThreeMaterials, 6, 2}, {kBeforeTwoMaterials, 6, 3}};
    for (const auto& [level, brushes, map] : cases) {
        // Always one coin short, which shows that a missing material goes before missing gold.
        Prepare(level, -1, brushes, 4);
        OpenLevelUp();
        Panels().GetUI<UI_UpgradeMaterials>()->JumpToLevel(kOnNoMap);  // leaves the panel as it is
        game.Tap("GoGetButton");
        EXPECT_FALSE(game.IsVisible("UI_UpgradeMaterials"));
        EXPECT_TRUE(game.IsVisible("UI_StartExplore"));
        EXPECT_EQ(Module<FigureModule>().MapLevel, map);
        // Clears the panels and lets one frame pass, so that the next round can start again from
        // the main screen.
        Panels().CloseAllUIInGuide();
        game.Step();
    }
}

}  // namespace
