/*
 * Checks the two kinds of save, records in files of their own and a text store of key and value
 * lines, and the deletion of files below a folder. Each test works in the folder of its own world.
 */
#include "engine/services/AtomicFile.h"
#include "framework/save/ConfigManager.h"
#include "framework/save/FileUtils.h"
#include "museum/save/KnapsackData.h"
#include "support/TestWorld.h"

namespace {

class ConfigManagerTest : public testing::Test {
protected:
    static ConfigManager& Store() { return ConfigManager::Instance(); }
    std::filesystem::path Path(const char* name) const { return world.folder.Path() / name; }

    TestWorld world;
    const KnapsackData backpack{.PropDataList = {{.ID = 1001, .Number = 3}}};
};

TEST_F(ConfigManagerTest, AMissingSaveIsNoneAndABadOneIsAnErrorThatNamesIt) {
    EXPECT_FALSE(Store().ReadFile<KnapsackData>("bag.data"));
    Store().WriteFile(backpack, "bag.data");
    EXPECT_TRUE(Store().ReadFile<KnapsackData>("bag.data") == backpack);
    // Clearing leaves an empty file behind, which is an error to read, while a missing file is
    // simply none.
    Store().Clear("bag.data");
    EXPECT_FAILS_WITH(Store().ReadFile<KnapsackData>("bag.data"), "bag.data: the file is empty");
}

TEST_F(ConfigManagerTest, TouchesNoFileOnceWritesAreRefused) {
    // Comes before Init, so that a write made by Init itself would be noticed too.
    Store().RefuseWrites();
    Store().Init();
    Store().WriteFile(backpack, "bag.data");
    Store().Save();
    EXPECT_TRUE(std::filesystem::is_empty(world.folder.Path()));
}

TEST_F(ConfigManagerTest, TheTextStoreKeepsLinesWithExactlyOneColonAndTheLastValueOfAKey) {
    Store().Init();
    EXPECT_EQ(ReadWholeFile(Path("commonConfig.cfg")), "");

    // "none" has no colon and "clock:10:30" has two, so both are dropped. An empty value or an
    // empty key is kept, and the carriage return is cut off.
    WriteFileAtomically(Path("commonConfig.cfg"), "twice:1\r\nnone\nclock:10:30\nblank:\n:keyless\ntwice:2");
    world.Restart();
    Store().Init();
    EXPECT_EQ(Store().GetValue("twice"), "2");
    EXPECT_EQ(Store().GetValue("clock"), std::nullopt);
    Store().AddValue("new", "3");
    Store().Save();
    // Saving writes only what was understood, so the dropped lines are gone; "twice" has its last
    // value at its first place.
    EXPECT_EQ(ReadWholeFile(Path("commonConfig.cfg")), "twice:2\nblank:\n:keyless\nnew:3\n");
}

TEST_F(ConfigManagerTest, DeletingAFolderTreesFilesSparesTheMetaFiles) {
    const FileUtils& files = FileUtils::Instance();
    EXPECT_FALSE(files.DeleteAllFile(files.GetResPath("")));
    for (const char* name : {"deep/picture.png", "deep/picture.meta"}) WriteFileAtomically(files.GetResPath(name), "x");
    EXPECT_TRUE(files.DeleteAllFile(files.GetResPath("")));
    EXPECT_FALSE(exists(Path("Resources/deep/picture.png")));
    EXPECT_TRUE(exists(Path("Resources/deep/picture.meta")));
}

}  // namespace
