/*
 * Drives the backpack panel by its tabs, cells and action button, and checks what the player holds
 * afterwards. Tests begin with an emptied knapsack, give themselves items and open a tab from the
 * main screen. They then read the grid back as short strings, where "鸡腿4*" is a selected cell with
 * four pieces. The action button leads to a map for a material and opens a box for a consumable. A
 * box hands over its contents through a separate award panel, so several tests look at what
 * happens between opening and accepting.
 */
#include "engine/ui/Text.h"
#include "museum/figures/FigureModule.h"
#include "support/GameTest.h"
#include "support/Tips.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int kBambooBox = 5001;
constexpr int kStoneBox = 5002;
/// The bamboo box holds the horse and two brushes among other things.
constexpr int kHorse = 99005;
constexpr int kBrush = 3001;

class BackpackTest : public GameTest {
protected:
    // Skips level-ups and empties the knapsack, so that the counts checked in the tests come from
    // Give and from opened boxes alone.
    BackpackTest() {
        SkipLevelUps();
        Empty();
    }

    static void Empty() {
        // Sets the counts to zero and leaves the entries in the list.
        for (PropData& entry : Treasures().GetKnapsackData().PropDataList) entry.Number = 0;
    }
    static void Give(int item, int count) { Treasures().AddKnapsackProp(item, count, true); }

    void Press(const std::string& path) {
        game.Tap(path);
        game.Wait(0.3F);
    }

    void OpenOnTab(const std::string& tab) {
        game.Tap("KnapsackBtn");
        game.Wait(0.3F);
        Press("UI_KnapsackProp/" + tab);
    }

    /// Each filled cell as its name and count, with a star when it is selected.
    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        // Goes through the parent of Cell1, which makes the result follow the order of the cells
        // in the grid.
        for (const SceneObject* cell : game.Find("ContentFarter/Cell1").Parent()->Children()) {
            const std::string mark = cell->Find("Mark").IsVisible() ? "*" : "";
            if (cell->Find("Name").IsVisible()) {
                cells.push_back(cell->Find<Text>("Name").GetText() + cell->Find<Text>("Number").GetText() + mark);
            } else {
                // A cell without a visible name is left out of the result, so a selection mark
                // left on it has to be reported here.
                EXPECT_EQ(mark, "");
            }
        }
        return cells;
    }
};

TEST_F(BackpackTest, TabsListTheirItemsByRarityAndConsumablesOnlyWhileHeld) {
    Give(kBrush, 12);
    Give(1002, 1);
    Give(1003, 4);
    Give(kBambooBox, 2);
    OpenOnTab("TreasureBtn");
    EXPECT_THAT(Cells(), ElementsAre("软毛刷12*", "天然生漆0", "修复石膏0", "黑曜石刻刀0", "金箔0", "青金石0",
                                     "红珊瑚0", "鲛人泪0"));
    // Moves the selection away from the first cell; otherwise a tab that reloaded itself would
    // look the same as one that did nothing.
    Press("ContentFarter/Cell5");
    Press("TreasureBtn");
    EXPECT_EQ(Cells().at(4), "金箔0*") << "the current tab's button changes nothing";
    EXPECT_THAT(game.TextOf("Describes"), HasSubstr("薄如蝉翼"));

    Press("ExprotBtn");
    EXPECT_THAT(Cells(), ElementsAre("鸡腿4*", "竹编书箱2", "遥控骰子1"));
    // The first cell is selected on arrival and its item cannot be used from here, so the button
    // is hidden until the box in cell 2 is chosen.
    EXPECT_FALSE(game.IsVisible("UI_KnapsackProp/GetButton"));
    Press("ContentFarter/Cell2");
    EXPECT_EQ(game.TextOf("UI_KnapsackProp/GetButton/Text"), "使用");

    Press("RoleBtn");
    EXPECT_EQ(Cells().at(0), "结实麻绳0*");
    EXPECT_EQ(game.TextOf("UI_KnapsackProp/GetButton/Text"), "获取");
    Press("UI_KnapsackProp/CloseBtn");
    EXPECT_FALSE(Panels().IsAllUIOpen());
}

TEST_F(BackpackTest, AMaterialLeadsToItsMapOrSaysWhyNot) {
    OpenOnTab("TreasureBtn");
    Press("ContentFarter/Cell8");
    Press("UI_KnapsackProp/GetButton");
    EXPECT_THAT(TipsShown(), ElementsAre("暂未解锁"));
    // The refusal still closes the backpack and leaves the map selection open, which is why that
    // panel is closed before the second attempt.
    EXPECT_FALSE(game.IsVisible("UI_KnapsackProp") || game.IsVisible("UI_StartExplore"));

    Press("UI_LevelMapSelects/CloseMe");
    Player().SetMapLevel(2);
    OpenOnTab("TreasureBtn");
    Press("ContentFarter/Cell3");
    Press("UI_KnapsackProp/GetButton");
    EXPECT_TRUE(game.IsVisible("UI_StartExplore"));
    EXPECT_EQ(Module<FigureModule>().MapLevel, 2);
}

TEST_F(BackpackTest, BoxesAreOpenedOneByOneAndASecondExhibitBecomesItsAward) {
    const auto openOne = [this] {
        Press("UI_KnapsackProp/GetButton");
        // The reward is read before accepting, while the award panel is still open.
        const std::string first = game.TextOf("Conter/Row1/Reward");
        Press("UI_MakePropEvent/Accept");
        return first;
    };
    Player().SetGold(0);
    Give(kBambooBox, 2);
    Give(kStoneBox, 1);
    OpenOnTab("ExprotBtn");

    EXPECT_THAT(openOne(), HasSubstr("唐三彩马"));
    EXPECT_EQ(Treasures().GetTreasureDataByID(kHorse)->IsHave, 1);
    // One of the two bamboo boxes is left, so the selection stays on it.
    EXPECT_THAT(Cells(), ElementsAre("竹编书箱1*", "石纹宝箱1"));

    EXPECT_THAT(openOne(), HasSubstr("金币"));
    // The horse is already owned, so the second box pays 8000 gold in its place. The brushes come
    // both times, 2 + 2 = 4.
    EXPECT_EQ(Player().Gold(), 8000);
    EXPECT_EQ(Held(kBrush), 4);
    // The last bamboo box is used up, its cell disappears and the selection passes to the stone
    // box.
    EXPECT_THAT(Cells(), ElementsAre("石纹宝箱1*"));

    openOne();
    EXPECT_THAT(Cells(), IsEmpty());
    EXPECT_EQ(game.TextOf("Describes"), "");
    EXPECT_FALSE(game.IsVisible("UI_KnapsackProp/GetButton") || game.IsVisible("RightIcon"));
}

TEST_F(BackpackTest, ABoxIsGrantedOnceHoweverItsPanelEnds) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"quit while it is shown", [] {}},
        {"quit just after accepting", [this] { game.Tap("UI_MakePropEvent/Accept"); }},
        {"closed with all panels", [] { Panels().CloseAllUI(); }},
        {"paused and then accepted",
         [this] {
             game.GetWorld().SetPaused(true);
             game.GetWorld().SetPaused(false);
             Press("UI_MakePropEvent/Accept");
         }},
    };
    Player().SetGold(0);
    // With the horse owned beforehand, all four boxes yield the same: 8000 gold and two brushes.
    Treasures().UnLockTreasureToStoreData(kHorse);
    int opened = 0;
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Give(kBambooBox, 1);
        OpenOnTab("ExprotBtn");
        Press("UI_KnapsackProp/GetButton");
        // Followed at once by the restart, so an ending that just taps gets no time for its panel
        // to finish.
        end();
        Restart();
        ++opened;
        EXPECT_EQ(Held(kBambooBox), 0);
        // Totals run on over the endings: after the third they must be 6 brushes and 24000 gold. A
        // grant lost or made twice shows in the round where it happens.
        EXPECT_EQ(Held(kBrush), 2 * opened);
        EXPECT_EQ(Player().Gold(), 8000 * opened);
    }
}

TEST_F(BackpackTest, ABoxWithoutContentsIsKept) {
    // The replaced table has a row for 5002 and none for 5001. The restart makes the game read it.
    assets.files["Config/BoxConfig.csv"] = "-\r\n-\r\n-\r\n5002,stone,4001;1\r\n";
    Restart();
    Empty();
    Give(kBambooBox, 1);
    OpenOnTab("ExprotBtn");
    Press("UI_KnapsackProp/GetButton");
    EXPECT_ERROR_LOGGED("5001");
    EXPECT_EQ(Held(kBambooBox), 1);
    EXPECT_FALSE(game.IsVisible("UI_MakePropEvent"));
}

}  // namespace
