// The whole game, started, stopped and started again on one folder.

#include "engine/services/AtomicFile.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"
#include "museum/save/PlayerStoreData.h"
#include "museum/treasure/TreasureManager.h"
#include "playtest/Playtest.h"
#include "support/Testing.h"

namespace {

using namespace testing;

// The files that are cut in half one at a time below, under the names that the stores themselves
// use.
constexpr std::string_view kSaveFiles[] = {PlayerStoreData::kFileName, FigureStoreData::kFileName,
                                           BuildingsStoreData::kFileName, KnapsackData::kFileName};

// Maps each file name to its bytes, so comparing two results also shows files that were added or
// removed. The folder has to hold plain files only, because each entry is read as one.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        files[file.path().filename()] = ReadWholeFile(file.path()).value();
    }
    return files;
}

// Looked up on each call, so that no test holds on to a reference across a restart.
PlayerModule& Player() {
    return Module<PlayerModule>();
}

TEST(Saving, ASaveMadeWithOtherTablesGainsTheMissingRowsAndKeepsItsOwn) {
    const TempFolder folder;
    // The game writes to its data folder, so it gets a copy and the sample stays as it is for the
    // next run.
    std::filesystem::copy(TestData("saves/played"), folder.Path());
    Playtest game({.dataFolder = folder.Path()});
    game.Run("until UI_Main\nwait 30");

    TreasureManager& store = TreasureManager::Instance();
    EXPECT_EQ(Player().AccountLvl(), 12);
    EXPECT_EQ(store.GetTreasureDataByID(1)->LevelNow, 17);
    EXPECT_EQ(store.GetShowTableDataByID(1)->TreasureID, 0) << "an exhibit without a row cannot stay on show";
    EXPECT_EQ(store.GetTreasureDataByID(99001)->IsHave, 1);
    // Reading back exactly 2 shows that the row is there and that its count began at zero.
    store.AddKnapsackProp(3001, 2, true);
    EXPECT_EQ(store.GetKnapsackPropNymber(3001), 2);
}

TEST(Saving, ARestartFindsEverythingAsItWasLeftAndANewDayClearsOnlyTheTasks) {
    Playtest game;
    game.Wait(1);
    Module<FigureModule>().UpgradeFigure(2);
    Module<FigureModule>().Configuration();
    TreasureManager::Instance().UnLockTreasureToStoreData(99004);
    TreasureManager::Instance().AddKnapsackProp(2004, 6, true);
    Player().addTask(eTaskType::LuckyTurn_N, 1);
    // Nothing but quitting saves these two.
    Player().SetGold(1234.5);
    Player().SetPriceLevel();
    // These are copies, which the restarts below cannot touch. Only the player's is left
    // changeable, because a new day alters what is expected of it.
    PlayerStoreData player = Player().Data();
    const FigureStoreData figures = Module<FigureModule>().GetFigureStoreDate();
    const BuildingsStoreData buildings = TreasureManager::Instance().GetAllDataList();
    const KnapsackData backpack = TreasureManager::Instance().GetKnapsackData();

    // Both restarts follow one another in the same game: first an hour passes and nothing may
    // differ, then another 24 hours.
    for (const bool newDay : {false, true}) {
        game.Restart(TimeSpan::FromHours(newDay ? 24 : 1));
        if (newDay) {
            // The loading time has to move on and the tasks have to be gone. Both are then written
            // into the expected data, so the comparison below still covers every other field
            // exactly.
            EXPECT_GT(Player().LoadingTime(), player.loadingTime);
            player.loadingTime = Player().LoadingTime();
            player.dicTask.clear();
        }
        EXPECT_TRUE(Player().Data() == player);
        EXPECT_TRUE(Module<FigureModule>().GetFigureStoreDate() == figures);
        EXPECT_TRUE(TreasureManager::Instance().GetAllDataList() == buildings);
        EXPECT_TRUE(TreasureManager::Instance().GetKnapsackData() == backpack);
    }
}

TEST(Saving, GoingToTheBackgroundSavesTheGold) {
    Playtest game;
    Player().SetGold(77);
    game.GetWorld().SetPaused(true);
    // Read while the game is still running, so it is the pause that wrote the gold and not the
    // shutdown.
    const std::string bytes = ReadWholeFile(game.DataFolder() / PlayerStoreData::kFileName).value();
    EXPECT_EQ(DecodeSave<PlayerStoreData>(bytes).SceneDataList[0].Gold, 77);
}

TEST(Saving, QuittingMakesUpForAWriteThatFailed) {
    Playtest game;
    // A folder that occupies the name of the temporary file makes the write fail.
    const auto obstacle = game.DataFolder() / "KnapsackData.data.tmp";
    create_directory(obstacle);
    EXPECT_FAILS_WITH(TreasureManager::Instance().AddKnapsackProp(2004, 6, true), KnapsackData::kFileName);
    // The way is clear again for the backpack, whose new count so far exists only in memory. The
    // player's file is blocked in its place, so quitting has to carry on past one failure to save
    // the other file.
    remove(obstacle);
    // Even while another file cannot be written.
    const auto other = game.DataFolder() / "PlayerData.data.tmp";
    create_directory(other);
    game.GetWorld().Quit();
    EXPECT_ERROR_LOGGED(PlayerStoreData::kFileName);
    remove(other);
    game.Restart();
    EXPECT_EQ(TreasureManager::Instance().GetKnapsackPropNymber(2004), 6);
}

TEST(Saving, ABadFileIsNamedOnTheScreenAndNoFileChanges) {
    const TempFolder folder;
    PlaytestOptions options{.dataFolder = folder.Path()};
    // Starts a game, takes one step and shuts it down within this statement, which leaves a
    // complete set of good files behind.
    Playtest(options).Step();
    // A new day, on which a good start would rewrite the player's file at once.
    options.clock = options.clock + TimeSpan::FromDays(1);

    for (const std::string_view name : kSaveFiles) {
        SCOPED_TRACE(name);
        const std::string good = ReadWholeFile(folder.Path() / name).value();
        WriteFileAtomically(folder.Path() / name, good.substr(0, good.size() / 2));
        // Taken after the damage, so the halved file too has to stay byte for byte as it is.
        const auto before = Contents(folder.Path());
        {
            // The wait, the pause and the end of this block are three occasions on which a running
            // game might save. The files are compared after all of them.
            Playtest game(options);
            game.Wait(10);
            game.GetWorld().SetPaused(true);
            EXPECT_THAT(game.TextOf("Reason"), HasSubstr(name));
        }
        EXPECT_ERROR_LOGGED(name);
        EXPECT_TRUE(Contents(folder.Path()) == before);
        // Each round needs exactly one bad file, or the screen might name the one from the round
        // before.
        WriteFileAtomically(folder.Path() / name, good);
    }
}

TEST(Saving, ABrokenTableIsNamedOnTheScreenAndNoFileChanges) {
    // Path, contents and the place to be named. The first table has three heading lines before its
    // data row 1, while the second is counted by lines of the file.
    const std::array<const char*, 3> cases[] = {
        {"Config/BoxConfig.csv", "-\r\n-\r\n-\r\n5001,box,4001;x\r\n", "Config/BoxConfig: data row 1"},
        {"strings/strings.tsv", "-\nkey\tonly one text\n", "strings/strings.tsv:2"}};
    for (const auto& [path, contents, reason] : cases) {
        SCOPED_TRACE(path);
        // The game keeps a pointer to the assets, so they are declared first and destroyed last.
        TestAssets assets;
        Playtest game({.assets = &assets});
        game.GetWorld().Quit();
        // With this file gone before the snapshot, a failed start that merely created it anew
        // would be noticed as well.
        remove(std::filesystem::path(game.DataFolder()) / "commonConfig.cfg");
        const auto before = Contents(game.DataFolder());
        assets.files[path] = contents;
        game.Restart(TimeSpan::FromDays(1));
        game.Wait(10);
        EXPECT_THAT(game.TextOf("Reason"), HasSubstr(reason));
        game.GetWorld().Quit();
        EXPECT_ERROR_LOGGED(reason);
        EXPECT_TRUE(Contents(game.DataFolder()) == before);
    }
}

}  // namespace
