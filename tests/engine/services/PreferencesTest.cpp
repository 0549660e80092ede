/*
 * Checks what preferences and translations keep across a restart, and how each copes with a file
 * it can't use. World.Restart() makes the services read their files again, so the tests change a
 * file first and restart afterwards.
 */
#include "engine/services/AtomicFile.h"
#include "engine/services/Localisation.h"
#include "engine/services/Preferences.h"
#include "support/TestWorld.h"

TEST(Preferences, SurviveARestartAndADamagedFileIsKeptAside) {
    TestWorld world;
    Preferences::Instance().SetInt("StandId_1", 1);
    world.Restart();
    EXPECT_EQ(Preferences::Instance().GetInt("StandId_1"), 1);

    const auto path = world.folder.Path() / "preferences.tsv";
    const std::string cut = ReadWholeFile(path)->substr(0, 20);
    // The second round finds the first damaged copy still there, so it must choose a new name and
    // not overwrite it.
    for (const char* aside : {"preferences.tsv.damaged", "preferences.tsv.damaged2"}) {
        WriteFileAtomically(path, cut);
        world.Restart();
        EXPECT_FALSE(Preferences::Instance().HasKey("StandId_1"));
        Preferences::Instance().SetInt("other", 2);
        EXPECT_EQ(ReadWholeFile(world.folder.Path() / aside), cut);
    }
}

TEST(Localisation, KeepsTheChosenLanguageAndNamesABrokenLine) {
    TestWorld world;
    // The \\n reaches the file as a backslash and an n, and becomes a real line break only in the
    // text that is returned.
    world.assets.files["strings/strings.tsv"] = "key\ta\tb\tc\n# days\nday\t第{0}天\t第{0}日\tDay\\n{0}\n";
    EXPECT_EQ(Localised("day", "3"), "第3天");
    Localisation::Instance().SetLanguage("English");
    world.Restart();
    EXPECT_EQ(Localised("day", "3"), "Day\n3");

    world.assets.files["strings/strings.tsv"] = "key\ta\tb\tc\nshort\trow\n";
    world.Restart();
    EXPECT_FAILS_WITH(Localised("day"), "strings.tsv:2");
}
