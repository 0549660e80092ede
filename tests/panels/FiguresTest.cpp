/*
 * Plays the figure list and the upgrade panel behind its cards through taps, and checks star, gold
 * and materials afterwards. A test sets the player's means with Own, opens the list from the main
 * screen, opens a card by its index and then taps the upgrade or the gain button. A raise takes
 * effect some time after its tap, so what is checked depends on how long the test has waited. Card
 * indexes are places in the list, and a raise can move a figure to another place.
 */
#include "config/ExpeditionTables.h"
#include "museum/figures/FigureModule.h"
#include "support/GameTest.h"
#include "support/Tips.h"

namespace {

using namespace testing;

class Figures : public GameTest {
protected:
    static constexpr int kTuo = 1;
    static constexpr int kProfessor = 4;
    // Long enough for one raise to take effect; right after the tap the old star still stands.
    static constexpr float kRaiseSeconds = 1.1F;

    static FigureModule& Explorers() { return Module<FigureModule>(); }
    static int StarOf(int id) { return Explorers().GetFigureStoreDate().characterDic.at(id); }

    /// Leaves the player exactly this gold and these amounts of the materials from 2001 on.
    static void Own(double gold, std::array<int, 6> materials) {
        Player().SetGold(gold);
        for (int item = 2001; const int amount : materials) {
            // The knapsack is changed by differences, so the amount already held is subtracted:
            // with 5 held and 3 wanted, -2 is added. Materials left out of the braces are zero in
            // the array and are therefore emptied.
            Treasures().AddKnapsackProp(item, amount - Held(item), true);
            ++item;
        }
    }

    void Press(std::string_view path) {
        game.Tap(path);
        game.Wait(0.3F);
    }

    SceneObject& Card(int index) const { return game.Find("UI_Figure/Content").Child(index); }

    void OpenCard(int index) {
        game.Tap(Card(index).Find("btn"));
        game.Wait(0.3F);
    }

    static int ShownIn(const SceneObject& row) {
        // Counts the active children, since a row of stars keeps its unused ones as inactive
        // children.
        return static_cast<int>(std::ranges::count_if(row.Children(), &SceneObject::IsActive));
    }
};

TEST_F(Figures, TwoQuickTapsBuyOneStarForExactlyItsPrice) {
    // Exactly the price of the first raise, so a second charge could not go unnoticed: gold and
    // the three materials must all end at zero.
    Own(10000, {3, 2, 5});
    Press("UI_Main/FiguresBtn");
    EXPECT_TRUE(Card(0).Find("shengji").IsActive());
    OpenCard(0);
    EXPECT_FALSE(game.IsVisible("UI_Figure"));
    EXPECT_EQ(game.TextOf("Now/Power"), "50");
    EXPECT_EQ(game.TextOf("Next/Power"), "60");

    game.Tap("UpgtadeBtn");
    game.Tap("UpgtadeBtn");
    // Tapped while the raise is still under way. The panel has to stay open, because GainBtn is
    // looked for in it below and the close button is pressed again.
    game.Tap("UI_Upgrade/CloseBtn");
    EXPECT_EQ(StarOf(kTuo), 1);
    // Twice the time of one raise, so that a second raise started by the second tap would also
    // have shown.
    game.Wait(2 * kRaiseSeconds);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(game.TextOf("MaterPanrt/NumText"), "0/6");
    EXPECT_TRUE(game.IsVisible("GainBtn"));

    Press("UI_Upgrade/CloseBtn");
    EXPECT_EQ(game.Find("UI_Figure/Content").ChildCount(), 6);
    // The raised figure was card 0 before and is now the last of the six.
    EXPECT_EQ(Card(5).Find<Text>("NameText").GetText(), "阿拓");
    EXPECT_EQ(ShownIn(Card(5).Find("bgXing")), 5);
    EXPECT_EQ(ShownIn(Card(5).Find("xingPanrt")), 2);
    game.Drag({300, 1000}, {300, 400});
    game.Wait(1);
    OpenCard(5);
    EXPECT_EQ(game.TextOf("Now/Power"), "60") << "the list scrolls to its last card";
    Restart();
    EXPECT_EQ(StarOf(kTuo), 2);
    EXPECT_THAT((std::array{Held(2001), Held(2002), Held(2003)}), Each(0));
}

TEST_F(Figures, TheTopStarGetsItsOwnViewAndThePlaceAtTheEndAndTheTeamFollows) {
    for (const int id : {kProfessor, kTuo, 2}) Explorers().AddConfig(id);
    // Three raises made directly on the module, without the panel, its price or its delay.
    for (int star = 1; star < 4; ++star) Explorers().UpgradeFigure(kTuo);
    Own(1e6, {99, 99, 99, 99});
    Press("UI_Main/FiguresBtn");
    OpenCard(2);
    for (int raise = 0; raise < 2; ++raise) {
        game.Tap("UpgtadeBtn");
        game.Wait(kRaiseSeconds);
    }
    game.Tap("UI_Upgrade/CloseBtn");
    EXPECT_TRUE(game.IsVisible("minPanel"));
    // The panel for lower stars is still shown right after the last raise and gives way to
    // maxPanel within this second.
    game.Wait(1);
    EXPECT_EQ(game.TextOf("maxPanel/Watch"), "114");

    Press("UI_Upgrade/CloseBtn");
    EXPECT_EQ(Card(5).Find<Text>("NameText").GetText(), "顾教授");
    EXPECT_TRUE(Card(5).Find("MaxXing").IsActive());
    EXPECT_FALSE(Card(5).Find("btn").IsActive() || Card(5).Find("shengji").IsActive());
    Explorers().OpenStarExplore(1);
    // The hit points on show are the sum for the three figures added at the start: 59 + 85 + 44 =
    // 188.
    EXPECT_EQ(game.TextOf("explorePanel/hp/Text"), std::to_string(59 + 85 + 44));
}

TEST_F(Figures, WhatIsLackingLeadsToItsMapOrSaysWhyNot) {
    for (int id = 1; id <= 6; ++id) Explorers().UpgradeFigure(id);
    // Gold is plentiful and the second material, 2002, is at zero, so GainBtn has to deal with
    // that one.
    Own(1e6, {6, 0, 6, 3});
    Press("UI_Main/FiguresBtn");
    EXPECT_FALSE(Card(0).Find("shengji").IsActive());
    OpenCard(0);
    Press("GainBtn");
    EXPECT_THAT(TipsShown(), ElementsAre("精钢登山镐暂未解锁"));

    Player().SetMapLevel(2);
    Press("GainBtn");
    EXPECT_FALSE(Panels().GetUI("UI_Upgrade") || Panels().GetUI("UI_Figure"));
    EXPECT_EQ(game.TextOf("mapText"), "恐龙峡谷详情");
}

TEST_F(Figures, GoldThatComesWhileThePanelIsOpenIsSeenAndAClosedPanelRaisesNothing) {
    Own(9999, {3, 2, 5});
    Press("UI_Main/FiguresBtn");
    OpenCard(0);
    // The card was opened one coin short. The coin arrives without reopening the panel, and the
    // press on GainBtn has to notice it, so that the upgrade button can be tapped next.
    Player().SetGold(10000);
    Press("GainBtn");
    game.Tap("UpgtadeBtn");
    // Closes the panel before the delay of the raise has run out; the pending raise must then
    // neither add a star nor take gold or materials.
    Panels().CloseUI(LayerMenue::UI_TIP);
    game.Wait(kRaiseSeconds);
    EXPECT_EQ(StarOf(kTuo), 1);
    EXPECT_EQ(Player().Gold(), 10000);
    EXPECT_EQ(Held(2001), 3);
}

}  // namespace
