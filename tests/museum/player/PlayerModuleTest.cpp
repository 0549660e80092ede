/*
 * Checks the player's store: what a new or stored game holds, which changes are saved at once, and
 * how money, income, levels, goals and timed offers are worked out. Tests that depend on table
 * rows put their own in place with SetTable() before Start(). Saved<PlayerStoreData>() reads the
 * record on disk, while Player() answers from memory, and several tests compare the two. Time
 * moves in two ways: Run() lets the game run, and the world's clock gives the date.
 */
#include "config/MuseumTables.h"
#include "config/ProgressTables.h"
#include "engine/services/Localisation.h"
#include "museum/StoresTest.h"

namespace {

using namespace testing;
using enum GameEvent;
using PlayerModuleTest = StoresTest;

/// One character a spot: "o" for open and free, "." for closed.
std::string Spots(const ExhibitionStoreData& hall) {
    // A question mark shows a spot whose two flags disagree, a state that the other two characters
    // cannot express.
    std::string spots;
    for (const VisitSpotData& spot : hall.VisitSpotDataList)
        spots += spot.IsUnLock != spot.IsFree ? '?' : ".o"[spot.IsFree];
    return spots;
}

TEST_F(PlayerModuleTest, ANewGameIsTheSameAsTheSampleOfOne) {
    SetTable("Customer", {"1001,1,1,,,1,1,1,0", "1002,1,2,,,1,1,1,0", "2001,2,1,,,1,1,1,0", "3001,3,1,,,1,1,1,0",
                          "2002,2,2,,,1,1,1,0"});
    Start();
    auto expected = DecodeSave<PlayerStoreData>(ReadWholeFile(TestData("saves/new_game/PlayerData.data")).value());
    // The sample cannot know this run's clock, language or influence, so these fields are filled
    // in before the records are compared whole.
    expected.offlineTime = expected.loadingTime = world.clock.Now();
    expected.userLanguage = "Chinese";
    expected.PlayDic = {{"AccountExp", Player().Influence()}};
    EXPECT_TRUE(Saved<PlayerStoreData>() == expected);
    EXPECT_EQ(Player().AccountLvl(), 1);
    EXPECT_EQ(Player().GetMapLevel(), 1);
}

TEST_F(PlayerModuleTest, AStoredGameIsTakenAsItIsAndSetsTheLanguage) {
    auto played = DecodeSave<PlayerStoreData>(ReadWholeFile(TestData("saves/played/PlayerData.data")).value());
    played.userLanguage = "English";
    played.loadingTime = world.clock.Now();
    Start();
    // Overwrites the new game that the first start saved, so that the second start reads the
    // played one.
    Store(played);
    Start();
    EXPECT_TRUE(Player().Data() == played);
    EXPECT_EQ(Player().AccountLvl(), 12);
    EXPECT_EQ(Player().GetMapLevel(), 2);
    EXPECT_EQ(Localisation::Instance().Language(), "English");
}

TEST_F(PlayerModuleTest, ARecordThatNoGameCanRunOnIsRefusedAndKept) {
    // One record has no content at all, the other a single scene left at its defaults. Both must
    // stop the start with the file's name, and the file must not be overwritten by a new game.
    for (const PlayerStoreData& broken : {PlayerStoreData{}, PlayerStoreData{.ownItem = {}, .SceneDataList = {{}}}}) {
        Store(broken);
        EXPECT_FAILS_WITH(Start(), "PlayerData.data");
        EXPECT_TRUE(Saved<PlayerStoreData>() == broken);
    }
}

TEST_F(PlayerModuleTest, ChangesThatSaveAtOnceDo) {
    Start();
    PlayerModule& player = Player();
    const DateTime later = world.clock.Now() + TimeSpan::FromHours(1);
    // The changes run in this order on one game and build on each other: experience is added
    // before some is removed, and a goal is counted before its reward is taken. Each must really
    // alter the data, so a new entry needs a value that differs from the one already there.
    const std::function<void()> changes[] = {
        [&] { player.SetDiamond(7); },
        [&] { player.playerDataAccountExp(9); },
        [&] { player.playerDataRemoveExp(2); },
        [&] { player.SetAccountLvl(4); },
        [&] { player.SetMapLevel(2); },
        [&] { player.SetExhibitionLockState({.RoomNum = 2, .npcPara = 9}, true); },
        [&] { player.UnlockTheCustomer(2001, false); },
        [&] { player.SetCustomerData({.Id = 2003, .type = 2, .level = 3}); },
        [&] { player.addAchieve(eAchieveType::Customer_N, 1); },
        [&] { player.addTask(eTaskType::LuckyTurn_N, 1); },
        [&] { player.doGetAchieveReward(*player.getAchieveDataByType(eAchieveType::Customer_N)); },
        [&] { player.doGetTaskReward(*player.getTaskDataByType(eTaskType::LuckyTurn_N)); },
        [&] { player.SaveGuideData(11); },
        [&] { player.SetSingleInCount(2); },
        [&] { player.SetLoadingTime(later); },
        [&] { player.SetDoubleIncomeTime(later); },
        [&] { player.SetFreeLuckyTurnTime(later); },
        [&] { player.SetLuckyTurnCDTime(later); },
        [&] { player.SetBGMVolume(0); },
        [&] { player.SetAudioVolume(0); },
        [&] { player.SetIsUnlockClickEffect(true); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        // This has to be a copy, as a reference would follow the change and compare equal.
        const PlayerStoreData before = player.Data();
        change();
        EXPECT_FALSE(player.Data() == before);
        EXPECT_TRUE(Saved<PlayerStoreData>() == player.Data());
    }
    // Customer type 2 is at index 1, where 2003 has taken the place of the 2001 unlocked before
    // it.
    EXPECT_EQ(player.GetCustomerDataList()[1], (CustomerData{2, 2003, 3}));
    EXPECT_TRUE(player.GetSceneExhibitionDatas()[1].IsUnLock);
    // Room 2 is at index 1 as well, and npcPara 9 opened the ninth spot alone.
    EXPECT_EQ(Spots(player.GetSceneExhibitionDatas()[1]), "........o.");
}

TEST_F(PlayerModuleTest, GoldWaitsForTheAutosaveWhichWaitsForGameTimeAndOutlastsAFailedWrite) {
    Start();
    const auto savedGold = [&] { return Saved<PlayerStoreData>().SceneDataList[0].Gold; };
    Player().SetGold(5);
    // The autosave is due after 2 seconds of game time. With 1.9 gone and time then halted, five
    // more seconds must not bring it about.
    Run(1.9f);
    world->SetTimeScale(0);
    Run(5);
    EXPECT_NE(savedGold(), 5);

    world->SetTimeScale(1);
    // The save is first written to this temporary name, so a directory in its place makes the
    // write fail.
    const auto obstacle = world.folder.Path() / "PlayerData.data.tmp";
    create_directory(obstacle);
    // The total is now 2.1 seconds, so the autosave runs and meets the obstacle.
    EXPECT_FAILS_WITH(Run(0.2f), "PlayerData.data");
    remove(obstacle);
    EXPECT_NE(savedGold(), 5);
    // Gold is not set again here: the failed write must leave the change pending for the next
    // autosave.
    Run(2.1f);
    EXPECT_EQ(savedGold(), 5);
}

TEST_F(PlayerModuleTest, MoneyStopsAtZeroAndTellsTheScreens) {
    Start();
    // Lets the delayed event from the start itself pass before recording begins.
    Run(1.1f);
    const auto& events = RecordEvents();
    Player().SetGold(-5);
    Player().SetDiamond(-5);
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Player().Diamond(), 0);
    EXPECT_THAT(events, ElementsAre(UPDATE_MONEY_BAR, UPDATE_MAIN_HIRE, UPDATE_HIRE_GUEST_BUTTON_STATE,
                                    UPDATE_MONEY_BAR, REFRESH_MAIN_REDPOINT));

    // The upgrade bars hear once, a second after the first change.
    Run(0.6f);
    Player().SetGold(1);
    // This is 0.9 seconds after the first change and 0.5 before the next check ends at 1.1. Had
    // the second change started the wait afresh, the event would not come until 1.6.
    Run(0.3f);
    EXPECT_THAT(events, Not(Contains(UPDATE_MAIN_PRICE_EQUIP)));
    Run(0.2f);
    EXPECT_EQ(events.back(), UPDATE_MAIN_PRICE_EQUIP);
    Run(3);
    EXPECT_THAT(events, Contains(UPDATE_MAIN_PRICE_EQUIP).Times(1));
}

TEST_F(PlayerModuleTest, IncomeFollowsTheTicketPriceWhichStopsAtTheLastRow) {
    SetTable("Exhibit", {"1,10,1,1,0,1,1,1_1,5,0,0,5,0", "2,30,1,1,0,1,5,1_2,-1,-1,0,-1,-1"});
    SetTable("Global",
             {"0,0,2,2,10,50,120,0.25,2,1,2,300,20,0.5,180,3,300,8,120,16,240,0.5,60,180,5000,99.5,0.2,0,0,0"});
    Start();
    // The digits are those of a float factor widened to double, such as 10 times 2.2f. Rounding
    // the product to float would give 22 and fail.
    EXPECT_EQ(Player().OnlineIncome(), 22.000000476837158);
    EXPECT_EQ(Player().SetPriceLevel(), 2);
    // The table has two rows, so a further rise stays at level 2.
    EXPECT_EQ(Player().SetPriceLevel(), 2);
    // The ticket price went from 10 to 30, which triples the income, and a quarter of that is left
    // for the time offline.
    EXPECT_DOUBLE_EQ(Player().OfflineIncome(), 22.000000476837158 * 3 / 4);
    EXPECT_EQ(Player().HireGuestGold(), 100);
}

TEST_F(PlayerModuleTest, TheMuseumLevelReadsItsRow) {
    // The rows are out of order on purpose of the check below: a level must find its row by number
    // and not by position.
    SetTable("LevelUp", {"1,0,50,1;1,0,0,0", "3,250,900,1;1,0,0,0", "2,50,250,1;1,0,0,0"});
    SetTable("Account", {"1,0,50,700"});
    Start();
    EXPECT_EQ(Player().getLvlUpgradeReward(), 700);
    Player().SetAccountLvl(3);
    EXPECT_TRUE(Player().canLvlUpgrade());
    Player().SetAccountLvl(2);
    EXPECT_FALSE(Player().canLvlUpgrade());
    // The account table has no row for level 2, which gives a reward of 0.
    EXPECT_EQ(Player().getLvlUpgradeReward(), 0);
    // Adds just enough to bring the influence to 350. Level 2 runs from 50 to 250, so the share is
    // (350 - 50) / (250 - 50) = 1.5, and it is not cut off at 1.
    Player().playerDataAccountExp(350 - static_cast<int>(Player().Influence()));
    EXPECT_EQ(Player().getLvlExpDelta(), 1.5f);
}

TEST_F(PlayerModuleTest, EachCultivationLineHasItsOwnLevelAndRows) {
    // The first column is the line, the second its level and the last the effect. No row exists
    // for level 1 of the first five lines, so their effect starts at 0.
    SetTable("Deco", {"1,2,,,,,2,0,2,12", "2,2,,,,,2,0,1,22", "3,2,,,,,2,0,3,32", "4,2,,,,,2,0,4,42",
                      "5,2,,,,,2,0,5,52", "2,9,,,,,2,0,1,29", "2,10,,,,,2,0,1,30", "6,1,,,,,2,0,1,61"});
    Start();
    using P = PlayerModule;
    const std::tuple<int (P::*)(), float (P::*)() const, float> lines[] = {
        {&P::SetSolicitCustomerLevel, &P::GetSolicitCustomer, 12},
        {&P::SetWaitNumberLevel, &P::GetWaitNumber, 22},
        {&P::SetAdditionalPriceLevel, &P::GetAdditionalPrice, 32},
        {&P::SetAdditionalExpLevel, &P::GetAdditionalExp, 42},
        {&P::SetOffLineTimeLevel, &P::GetOffLineTime, 52}};
    for (const auto& [raise, effect, expected] : lines) {
        EXPECT_EQ((Player().*effect)(), 0);
        EXPECT_EQ((Player().*raise)(), 2);
        EXPECT_EQ((Player().*effect)(), expected);
    }
    EXPECT_THAT(Player().GetCultivateConfigDataList(),
                ElementsAre(SizeIs(1), SizeIs(3), SizeIs(1), SizeIs(1), SizeIs(1)));

    while (Player().SetWaitNumberLevel() < 9) {
    }
    EXPECT_EQ(Player().GetWaitNumber(), 29);
    // At level 10 the queue length is the level itself, not the 30 of its row.
    Player().SetWaitNumberLevel();
    EXPECT_EQ(Player().GetWaitNumber(), 10);
}

TEST_F(PlayerModuleTest, GoalsClimbTheirLadder) {
    // Goals 1, 2 and 3 form one ladder with targets 3, 10 and 20. Goal 9 belongs to another type
    // and must not appear in it.
    SetTable("Quest", {"1,1,3,1,5,", "9,3,1,1,5,", "2,1,10,1,5,", "3,1,20,1,5,"});
    Start();
    constexpr eTaskType kType = eTaskType::LuckyTurn_N;
    const auto goal = [&] {
        const TaskData data = Player().getTaskDataByType(kType).value();
        return std::pair(data.mAchieveInfo->ID, data.mStatus);
    };
    const auto claim = [&] { Player().doGetTaskReward(Player().getTaskDataByType(kType).value()); };
    using enum ePlayerAchieveStatus;

    EXPECT_FALSE(Player().getTaskDataByType(eTaskType::Video_N));
    Player().addTask(kType, 2);
    EXPECT_EQ(goal(), std::pair(1, Doing));
    EXPECT_FALSE(Player().IsThereAnyTaskCanGetReward());
    Player().addTask(kType, 50);
    // 2 and 50 make 3, because the count stops at the target of the goal that is still unclaimed.
    EXPECT_EQ(Player().getTaskCountByType(kType), 3);
    EXPECT_EQ(goal(), std::pair(1, CanReward));
    EXPECT_TRUE(Player().IsThereAnyTaskCanGetReward());
    claim();
    EXPECT_EQ(goal(), std::pair(2, Doing));
    claim();
    EXPECT_EQ(goal(), std::pair(2, Doing)) << "a claimed goal stays until it is reached";
    while (Player().getTaskCountByType(kType) < 20) Player().addTask(kType, 1);
    // The loop could pass 10 only because goal 2 was claimed beforehand. Otherwise the count would
    // stop at its target and the loop would not end. One claim, that of goal 3, then completes the
    // ladder.
    claim();
    EXPECT_EQ(goal(), std::pair(3, Done));

    const auto& events = RecordEvents();
    claim();
    EXPECT_THAT(events, IsEmpty());
    // Tasks and achievements keep their claimed rewards apart, even under the same number.
    EXPECT_TRUE(Player().IsTaskGetReward(1));
    EXPECT_FALSE(Player().IsAchieveGetReward(1));
}

TEST_F(PlayerModuleTest, ANewDayClearsTheTasksAndTheSignInButNotTheAchievements) {
    Start();
    Player().addTask(eTaskType::LuckyTurn_N, 1);
    Player().doGetTaskReward(Player().getTaskDataByType(eTaskType::LuckyTurn_N).value());
    Player().addAchieve(eAchieveType::LuckyTurn_N, 1);
    Player().SetSingleInCount(1);
    // The test relies on the hour at which the clock begins: 13 hours later is still the same day
    // and 15 hours later is the next. Less than 24 hours pass, so it is the date that counts.
    world.clock.Advance(TimeSpan::FromHours(13));
    Start();
    EXPECT_THAT(Player().Data().dicTaskReward, SizeIs(1));
    EXPECT_TRUE(Player().isHaveSingleInToday());

    world.clock.Advance(TimeSpan::FromHours(2));
    Start();
    EXPECT_THAT(Player().Data().dicTask, IsEmpty());
    EXPECT_THAT(Player().Data().dicTaskReward, IsEmpty());
    EXPECT_FALSE(Player().isHaveSingleInToday());
    EXPECT_EQ(Player().getAchieveCountByType(eAchieveType::LuckyTurn_N), 1);
    // Storing a count of 0 must not pass for signing in today.
    Player().SetSingleInCount(0);
    EXPECT_FALSE(Player().isHaveSingleInToday());
}

TEST_F(PlayerModuleTest, ATutorialStepRecordsTheStepsThatItNames) {
    SetTable("Guide", {"3,0,,0,0;0,0,1,1;2,1,,0,"});
    Start();
    // Step 4 has no row, so nothing is recorded for it. Step 3 brings along steps 1 and 2 from its
    // row.
    Player().SaveGuideData(4);
    EXPECT_THAT(Player().Data().dicGuideData, IsEmpty());
    Player().SaveGuideData(3);
    EXPECT_THAT(Player().Data().dicGuideData, ElementsAre(Key(1), Key(2), Key(3)));
    // A pair is new when its first step is recorded and its second is not: 3 is done and 4 open,
    // while for the others 3 is done already or 4 is not done yet.
    EXPECT_TRUE(Player().IsNew(3, 4));
    EXPECT_FALSE(Player().IsNew(2, 3));
    EXPECT_FALSE(Player().IsNew(4, 5));
}

TEST_F(PlayerModuleTest, TimedOffersAtTheirEdges) {
    Start();
    // The cases lie one tick to either side of now. At exactly now the doubling has ended, the
    // free turn is not yet due and the wheel still cools down. An unset time counts as long past.
    const DateTime now = world.clock.Now();
    // Whether income is doubled, the free turn is due and the wheel cools down, with all three times set alike.
    const std::pair<DateTime, std::array<bool, 3>> cases[] = {{DateTime{}, {false, true, false}},
                                                              {now - TimeSpan{1}, {false, true, false}},
                                                              {now, {false, false, true}},
                                                              {now + TimeSpan{1}, {true, false, true}}};
    for (const auto& [time, expected] : cases) {
        Player().SetDoubleIncomeTime(time);
        Player().SetFreeLuckyTurnTime(time);
        Player().SetLuckyTurnCDTime(time);
        EXPECT_THAT(expected, ElementsAre(Player().IsInDoubleIncomeTime(), Player().IsCanLuckyTurnFree(),
                                          Player().IsInLuckyTurnCD()));
    }
}

}  // namespace
