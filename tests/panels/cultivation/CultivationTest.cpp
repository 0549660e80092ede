#include "config/MuseumTables.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "framework/save/ConfigManager.h"
#include "museum/save/PlayerStoreData.h"
#include "panels/cultivation/UI_Cultivate.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class Cultivation : public GameTest {
protected:
    void Open() {
        game.Tap("UI_Main/CultivateBtn");
        game.Wait(0.5F);
    }

    /// A part of the row of a line, 1 to 5.
    SceneObject& Part(int line, const char* name) const {
        // Child 0 is the template from which rows are made, so the line number serves as child
        // index without subtracting 1.
        return game.Find("UI_Cultivate/Content").Child(line).Find(name);
    }
    std::string TextOf(int line, const char* name) const { return Screen::TextOf(Part(line, name)); }
    bool IsForSale(int line) const { return Part(line, "levelUpBtn").Get<Button>().IsInteractable(); }
    void Buy(int line) { game.Tap(Part(line, "levelUpBtn")); }

    static const std::vector<const DecoConfigData*>& Rows(int line) {
        // The configuration has no template entry and starts at 0, so here the line number is
        // lowered by 1.
        return Player().GetCultivateConfigDataList().at(static_cast<std::size_t>(line - 1));
    }
    static std::vector<int> Levels() {
        return {Player().GetSolicitCustomerLevel(), Player().GetWaitNumberLevel(), Player().GetAdditionalPriceLevel(),
                Player().GetAdditionalExpLevel(), Player().GetOffLineTimeLevel()};
    }

    std::vector<std::string> Bonuses() const {
        return {game.TextOf("curGoldTxt"), game.TextOf("nextGoldTxt"), game.TextOf("curExpTxt"),
                game.TextOf("nextExpTxt")};
    }
};

TEST_F(Cultivation, EachLineIsBoughtToItsTopAtItsPricesAndStaysBought) {
    std::vector<int> levels(5, 1);
    Open();
    for (int line = 1; line <= 5; ++line) {
        SCOPED_TRACE(line);
        // Level is a reference into levels, so raising it also updates what is expected of all
        // lines. The row at level - 1 holds the price of the next level, and the last row is never
        // paid: a line with three rows is bought twice, from 1 to 2 and from 2 to 3.
        for (int& level = levels[static_cast<std::size_t>(line - 1)]; level < std::ssize(Rows(line));) {
            const double price = Rows(line)[static_cast<std::size_t>(level - 1)]->UpCostCount;
            // One diamond short first, then the exact price. This also shows that the button
            // follows the purse while the panel is open.
            Player().SetDiamond(price - 1);
            EXPECT_FALSE(IsForSale(line));
            Player().SetDiamond(price);
            Buy(line);
            ++level;
            ASSERT_EQ(Levels(), levels);
            EXPECT_EQ(Player().Diamond(), 0);
            EXPECT_EQ(TextOf(line, "lvlTxt"), "Lv. " + std::to_string(level));
        }
        // At the top the button for buying gives way to the one that marks the end of the line.
        EXPECT_FALSE(Part(line, "btn1").IsActive());
        EXPECT_TRUE(Part(line, "btn2").IsActive());
    }
    EXPECT_EQ(TextOf(1, "currentNumberTxt"), "游客到访间隔 1秒");
    EXPECT_EQ(TextOf(2, "currentNumberTxt"), "可排队人数 15");
    EXPECT_EQ(TextOf(3, "currentNumberTxt"), "游客舒适度 400%");
    EXPECT_EQ(TextOf(5, "currentNumberTxt"), "闭馆后留香 360分钟");
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("lvlupefft"));

    Restart();
    EXPECT_EQ(Levels(), levels);
    for (const char* decoration : {"dengzi", "yinshuiji", "penzai"})
        EXPECT_TRUE(game.IsVisible(decoration)) << decoration;
    Open();
    EXPECT_FALSE(game.IsVisible("UI_Cultivate/btn1"));
}

TEST_F(Cultivation, ATapBuysOneLevelAndSavesItAtOnceEvenWhenThePanelWasEnteredTwice) {
    // Pays for the first level and leaves the purse one diamond short of the second.
    Player().SetDiamond(Rows(1)[0]->UpCostCount + Rows(1)[1]->UpCostCount - 1);
    Open();
    // Entering the open panel again must neither add rows nor make a tap count twice.
    game.Open("UI_Cultivate");
    game.Wait(0.5F);
    EXPECT_EQ(game.Find("UI_Cultivate/Content").ChildCount(), 6) << "the template and five rows";
    Buy(1);
    // Read from the file straight after the tap, with no waiting in between, so a save put off to
    // a later moment would fail here.
    const auto saved = ConfigManager::Instance().ReadFile<PlayerStoreData>(PlayerStoreData::kFileName);
    EXPECT_EQ(saved->SceneDataList.at(0).CultivateData.SolicitCustomerLevel, 2);
    EXPECT_TRUE(game.IsVisible("headImg/lvlupefft"));

    // Forces the button on although the price is not met. Both the tap and the direct call must
    // then be refused by the purchase itself, not just by the disabled button.
    Part(1, "levelUpBtn").Get<Button>().SetInteractable(true);
    Buy(1);
    Panels().GetUI<UI_Cultivate>()->OnClickCultivateListItem1();
    EXPECT_THAT(Levels(), ElementsAre(2, 1, 1, 1, 1));
    EXPECT_EQ(Player().Diamond(), Rows(1)[1]->UpCostCount - 1);
}

TEST_F(Cultivation, ALinePricedInGoldTakesGold) {
    std::string table = *assets.TryRead("Config/DecoConfig.csv");
    const std::string inDiamonds = "ui_deco_flyer,,2,10,";
    // Changes the currency of the first flyer row from 2, diamonds, to 1, gold, and keeps the
    // price of 10. If the table no longer contained that text, replace would throw instead of
    // leaving the table as it was.
    assets.files["Config/DecoConfig.csv"] =
        table.replace(table.find(inDiamonds), inDiamonds.size(), "ui_deco_flyer,,1,10,");
    Restart();
    // More diamonds than the price, so the line can be barred by the missing gold alone.
    Player().SetDiamond(50);
    Player().SetGold(9);
    Open();
    EXPECT_FALSE(IsForSale(1));
    Player().SetGold(10);
    Buy(1);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Player().Diamond(), 50);
    EXPECT_EQ(Part(1, "valueTypeImg").Get<Image>().GetSprite(), game.GetWorld().FindSprite("ui_icon_zuanshi"))
        << "the next level costs diamonds";
}

TEST_F(Cultivation, FlyersAndRopesBringALongerQueueAtOnce) {
    Player().SetDiamond(10000);
    Open();
    while (IsForSale(1)) Buy(1);
    while (IsForSale(2)) Buy(2);
    // At their tops the two lines bring a visitor every second and room for 15, so 22 seconds are
    // enough to fill the queue.
    game.Wait(22);
    EXPECT_EQ(GameManager::Instance().CurrentQueueNumber(), 15);
}

TEST_F(Cultivation, ADecorationAppearsInSmokeWhenThePanelClosesOnItsSecondLevel) {
    Player().SetDiamond(10000);
    for (const auto& [line, decoration] : {std::pair{3, "dengzi"}, {4, "yinshuiji"}, {5, "penzai"}}) {
        SCOPED_TRACE(decoration);
        // Level 2 brings the decoration and level 3 does not bring it anew: it is visible before
        // the panel closes, and no smoke may appear.
        for (const int level : {2, 3}) {
            Open();
            Buy(line);
            EXPECT_EQ(game.IsVisible(decoration), level > 2);
            game.Tap("closeBtn");
            EXPECT_TRUE(game.IsVisible(decoration));
            EXPECT_EQ(game.IsVisible("YanwuAni"), level == 2);
            game.Gone("YanwuAni", 3);
        }
    }
}

TEST_F(Cultivation, VisitorKindsAreRaisedForFreeUpToTheirTopAndStayRaised) {
    const double gold = Player().Gold();
    Open();
    game.Tap("customerBtn_1");
    EXPECT_FALSE(game.IsVisible("OrnamentalNav"));
    // The first kind is already shown, so going left has to stay there.
    game.Tap("leftBtn");
    EXPECT_EQ(game.TextOf("TitleContent"), "1级 小学生");
    game.Tap("levelUpBtn");
    EXPECT_THAT(Bonuses(), ElementsAre("+ 0%", "+ 0%", "+ 10%", "+ 15%"));

    // Four taps reach the last of the five kinds and four raises its top level. The two extra taps
    // of each must do nothing.
    for (int tap = 0; tap < 6; ++tap) game.Tap("rightBtn");
    for (int tap = 0; tap < 6; ++tap) game.Tap("levelUpBtn");
    EXPECT_EQ(game.TextOf("TitleContent"), "5级 收藏家");
    EXPECT_THAT(Bonuses(), ElementsAre("+ 100%", "0%", "+ 0%", "+ 0%"));
    const Rig& figure = game.Find("CustomerNav/Figure").Get<Rig>();
    EXPECT_EQ(figure.Skin(), "Guest5");
    // The raise is celebrated with one animation, after which the figure returns to standing.
    EXPECT_EQ(figure.CurrentAnimation(), "huanhu");
    game.Wait(1.5F);
    EXPECT_EQ(figure.CurrentAnimation(), "stand");
    game.Tap("ornamentalBtn_1");
    EXPECT_FALSE(game.IsVisible("CustomerNav"));

    Restart();
    std::vector<int> rows;
    for (const CustomerData& kind : Player().GetCustomerDataList()) rows.push_back(kind.ID);
    // A row id is the kind times 1000 plus the level: 1002 is the first kind at level 2 and 5005
    // the fifth at level 5.
    EXPECT_THAT(rows, ElementsAre(1002, 2001, 3001, 4001, 5005));
    EXPECT_EQ(Player().Gold(), gold);
}

}  // namespace
