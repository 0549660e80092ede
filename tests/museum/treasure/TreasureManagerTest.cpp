/*
 * Tests the store of exhibits and the backpack on small tables, through calls, saved files and
 * restarts. The fixture writes the tables and starts the stores once, so a test begins after the
 * first grant of gold and materials. Tests then change live records, call the manager, and compare
 * the player's totals or the data read back from disk. A further Start() stands for the next
 * launch of the game.
 */
#include <climits>

#include "config/TreasureTables.h"
#include "museum/StoresTest.h"

namespace {

using namespace testing;

/// Three exhibits with the top level 4 and a break at level 3. The first is owned and on display.
class TreasureManagerTest : public StoresTest {
protected:
    void SetUp() override {
        SetTable("Formula", {"1,0,100,1.2,0,0,,", "2,0,10,1.1,0,0,,", "3,0,1000,1,0,0,,", "4,0,500,2,0,0,,"});
        SetTable("TreasureUpGrade", {"7,Vase,0,1,,,1,1,2,3,4,4,3,2,,1,", "99004,Shell,2,-1,,,1,1,2,3,4,4,3,2,,1,",
                                     "5,Mask,0,1,,,1,1,2,3,4,4,3,2,,1,"});
        SetTable("Treasure", {"0,,0,1,1,", "0,,0,0,0,", "0,,0,0,0,"});
        SetTable("ShowTable", {"40,7,1,1,0", "41,0,-1,0,3"});
        Start();
    }

    // Row and Exhibit dereference what the manager finds, so the id must be in the tables. Exhibit
    // gives the live record, which a test can change without going through the manager's rules.
    static const TreasureUpGradeConfigData& Row(int id) { return *Treasures().GetUpGradeTreasureData(id); }
    static TreasureData& Exhibit(int id) { return *Treasures().GetTreasureDataByID(id); }
    void LosePreferences() { remove(world.folder.Path() / "preferences.tsv"); }
};

TEST_F(TreasureManagerTest, ANewGameIsBuiltFromTheTablesAndGrantedOnce) {
    // SetUp has started the stores already, so this start must load the saved data and grant
    // nothing more.
    Start();
    const auto saved = Saved<BuildingsStoreData>();
    EXPECT_THAT(saved.showTableDataList, ElementsAre(ShowTableData{1, 1, 7, 1, 0}, ShowTableData{2, -1, 0, 0, 3}));
    EXPECT_THAT(saved.treasureDataList, ElementsAre(TreasureData{7, "Vase", 1, 1, 1, 1, 1, 0, 1},
                                                    TreasureData{99004, "Shell", -1, 1, 1, 1, 0, 2, 0}, _));
    EXPECT_EQ(Player().Gold(), 100'000);
    EXPECT_EQ(Player().Influence(), 100);
    EXPECT_THAT((std::array{Held(1001), Held(1002), Held(1003), Held(2001), Held(2002), Held(2003), Held(2004)}),
                ElementsAre(5, 5, 5, 5, 3, 10, 0));
}

TEST_F(TreasureManagerTest, LosingThePreferencesNeverLowersGold) {
    // Without the preferences the grant is made again, as the next test shows with a purse of 0.
    // It may lift gold to 100'000 but must leave a larger sum alone.
    Player().SetGold(5e9);
    Player().SaveData();
    LosePreferences();
    Start();
    EXPECT_EQ(Player().Gold(), 5e9);
}

TEST_F(TreasureManagerTest, AGrantWhoseGoldCouldNotBeSavedIsMadeAgain) {
    Player().SetGold(0);
    Player().SaveData();
    Exhibit(7).IsHave = 0;  // With no influence to grant, the gold's is the only write of the player's file.
    Treasures().SaveData();
    LosePreferences();
    const auto obstacle = world.folder.Path() / "PlayerData.data.tmp";
    // A directory in the place of the temporary file makes the write of the player's file fail.
    create_directory(obstacle);
    EXPECT_FAILS_WITH(Start(), "PlayerData.data");
    remove(obstacle);
    // The failed start must not have noted the grant as made, or gold would stay at 0 here.
    Start();
    EXPECT_EQ(Player().Gold(), 100'000);
}

TEST_F(TreasureManagerTest, ValuesAndPricesByLevel) {
    // Influence is 100 * 1.2^(level - 1) and coins are 10 * 1.1^(level - 1), rounded up: level 4
    // gives 172.8, so 173, and 13.31, so 14. Level 2 gives 121 and not 120, because 1.2 as a float
    // lies slightly above 1.2. The break level uses the last two formula rows instead: 1000, and
    // 500 * 2^2 = 2000. Results too large for an int stop at INT_MAX.
    const struct {
        int level, influence, coin, price;
    } cases[] = {
        {1, 100, 10, 180},  // 11.0000002 rounds up
        {2, 121, 12, 390},
        {3, 1000, 2000, 630},  // the break level
        {4, 173, 14, 900},
        {120, INT_MAX, 842'812, 1'668'769'200},
        {123, INT_MAX, 1'121'783, INT_MAX},  // only the multiplications overflow
        {9000, INT_MAX, INT_MAX, INT_MAX},
    };
    const TreasureManager& store = Treasures();
    for (const auto [level, influence, coin, price] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(store.GetCurrentInfluenceByLevel({.LevelNow = level}, Row(7)), influence);
        EXPECT_EQ(store.GetCurrentCoinByLevel({.LevelNow = level}, Row(7)), coin);
        EXPECT_EQ(store.GetLeveUpExpendCoin({.LevelNow = level}, Row(7)), price);
        // The last argument counts levels on top of LevelNow: 1 and 2 more is level 3, so both
        // ways of asking must agree.
        EXPECT_EQ(store.GetBreakInfluenceByLevel({.LevelNow = 1}, Row(7), level - 1), influence);
        EXPECT_EQ(store.GetBreakCoinByLevel({.LevelNow = 1}, Row(7), level - 1), coin);
    }
}

TEST_F(TreasureManagerTest, OnlyOwnedExhibitsOnDisplayEarnAndTheSumDoesNotWrap) {
    // Exhibit 5 is now owned but not on display, and 99004 is on display but not owned, so the 10
    // coins of exhibit 7 remain the whole sum.
    Exhibit(5).IsHave = 1;
    Exhibit(99004).TreasureState = 1;
    EXPECT_EQ(Treasures().GetTreasureCoinsInTable(), 10);
    EXPECT_EQ(Treasures().GetTreasureCoinsByID(5), 0);
    Exhibit(5).TreasureState = 1;
    EXPECT_EQ(Treasures().GetTreasureCoinsInTable(), 20);
    // At this level exhibit 5 alone earns INT_MAX, so adding the 10 coins of exhibit 7 would wrap
    // a plain int sum.
    Exhibit(5).LevelNow = 9000;
    EXPECT_EQ(Treasures().GetTreasureCoinsInTable(), INT_MAX);
    EXPECT_EQ(Treasures().GetTreasureCoinsByID(7), 10);
}

TEST_F(TreasureManagerTest, GettingAndRaisingAnExhibitAddsItsInfluence) {
    // Getting exhibit 5 a second time and asking for an unknown id must both change nothing:
    // influence rises once, from 100 to 200.
    for (const int id : {5, 5, 12345}) Treasures().UnLockTreasureToStoreData(id);
    EXPECT_EQ(Player().Influence(), 200);
    EXPECT_EQ(Player().getAchieveCountByType(eAchieveType::Treasure_N), 1);
    EXPECT_EQ(Saved<BuildingsStoreData>().treasureDataList[2].IsHave, 1);

    // The influence of the new level replaces that of the old one, so the total even drops after
    // the break level, from 1100 to 273. The repeated pair shows that raising stops at the top
    // level 4.
    for (const auto& [level, influence] : {std::pair{2, 121}, {3, 1000}, {4, 173}, {4, 173}}) {
        Treasures().AddTreasureToStoreData(Row(5));
        EXPECT_EQ(Player().Influence(), 100 + influence);
        EXPECT_EQ(Saved<BuildingsStoreData>().treasureDataList[2],
                  (TreasureData{5, "Mask", 1, level, influence, 1, 0, 0, 1}));
    }
}

TEST_F(TreasureManagerTest, TheCatalogueListsOwnedThenHigherThenById) {
    const auto order = [] {
        auto& rows = Treasures().TreasureUpGradeConfigList();
        Treasures().TreasureSort(rows);
        return std::array{rows[0]->ID, rows[1]->ID, rows[2]->ID};
    };
    EXPECT_THAT(order(), ElementsAre(7, 5, 99004));
    // Ownership outweighs level: 99004 at level 3 passes exhibit 5 but stays behind exhibit 7,
    // which is owned at level 1.
    Exhibit(99004).LevelNow = 3;
    EXPECT_THAT(order(), ElementsAre(7, 99004, 5));
}

TEST_F(TreasureManagerTest, AddingToTheBackpackIsSignedAndTakingOutStopsAtZero) {
    // The steps share one backpack, so their order matters: 2002 starts at 3 and goes to 2, 0 and
    // -2. Taking out -5 leaves 0 rather than adding 5, and 5 + INT_MAX stops at INT_MAX.
    const struct {
        int item, amount;
        bool add;
        int left;
    } steps[] = {{2002, 1, false, 2},  {2002, 5, false, 0}, {2002, -2, true, -2},
                 {2004, -5, false, 0}, {777, 1, true, 0},   {2001, INT_MAX, true, INT_MAX},
                 {2004, 4, true, 4},   {2004, 1, false, 3}};
    for (const auto [item, amount, add, left] : steps) {
        Treasures().AddKnapsackProp(item, amount, add);
        EXPECT_EQ(Held(item), left) << item << " by " << amount;
        EXPECT_TRUE(Saved<KnapsackData>() == Treasures().GetKnapsackData());
    }
}

TEST_F(TreasureManagerTest, DeveloperKeysGiveAnExhibitAndMaterials) {
    for (const char* key : {"X", "B"}) world->GetInput().Post({.kind = InputEvent::Kind::Key, .text = key});
    world.Step(2);
    EXPECT_EQ(Exhibit(99004).IsHave, 1);
    // The first grant gave 10 of this material, so the keys added another 10.
    EXPECT_EQ(Held(2003), 20);
}

}  // namespace
