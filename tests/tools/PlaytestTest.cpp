/*
 * Tests the scripted player in two ways: inside this process on a small layout, and as the
 * `playtest` program fed with scripts. The fixture shows the layout and records button clicks by
 * name, so a test can compare what a command reports with what the game received. The program
 * tests compare printed lines and exit statuses, which they read after waiting for the process.
 */
#include <fstream>

#include "engine/ui/controls/Button.h"
#include "playtest/Playtest.h"
#include "tools/Process.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first Row is inactive, so paths have to pass over it to the button of the same name. Cover
// lies over both Covered and Buried and takes their taps.
constexpr const char* kLayout = R"(
<Scene>
  <Camera z="-10"/>
  <Collider name="Well" x="-2" y="-5" radius="0.5"/>
  <Collider name="Buried" x="0" y="0" radius="0.2"/>
  <Panel name="Form">
    <Object name="Row" active="false"><Text name="Label" text="hidden"/></Object>
    <Button name="Row" sprite="white" w="200" h="100" y="500">
      <Text name="Label" text="have &lt;color=#FF0033>3&lt;/color> of 5"/>
    </Button>
    <Button name="Covered" sprite="white" w="100" h="100"/>
    <TapArea name="Cover" w="300" h="300"/>
    <Button name="quitGameBtn" sprite="white" w="750" h="200" y="-300"/>
  </Panel>
</Scene>)";

class PlaytestTest : public testing::Test {
protected:
    PlaytestTest() {
        assets.files["layouts/Trial.xml"] = kLayout;
        game.Show("Trial");
        for (const char* name : {"Row", "Covered", "quitGameBtn"}) {
            game.Find(name).Get<Button>().onClick.Set([this, name] { clicks.emplace_back(name); });
        }
    }

    // The game is given this object's address, so it must be declared first: it is then built
    // before the game and destroyed after it.
    TestAssets assets;
    Playtest game{{.assets = &assets}};
    std::vector<std::string> clicks;
};

TEST_F(PlaytestTest, TapsGoThroughTheHitTest) {
    // Only the first three taps click Row. The tap at 375 1167 falls below the quit button, which
    // ends at 667 + 300 + 100 = 1067, and the drag leaves Row, which ends at 217, before letting
    // go.
    game.Run("tap Form/Row\ntap Row/Label  # a caption\ntap 375 167\ntap 375 1167\ntap Well\ndrag 375 167 375 400");
    EXPECT_FAILS_WITH(game.Tap("Covered"), "goes to Trial/Form/Cover");
    EXPECT_FAILS_WITH(game.Tap("Buried"), "goes to Trial/Form/Cover");
    EXPECT_THAT(clicks, ElementsAre("Row", "Row", "Row"));
    // Layout y points up from the middle of a 750x1334 screen, so Row at y 500 is at 667 - 500 =
    // 167. Well is placed through the camera at 100 pixels to the unit: 375 - 200 = 175 and 667 +
    // 500 = 1167.
    EXPECT_EQ(game.Run("taps"), "375 967 Trial/Form/quitGameBtn\n375 167 Trial/Form/Row\n175 1167 Trial/Well\n");
}

TEST_F(PlaytestTest, PathsSeeOnlyWhatIsVisible) {
    // A path may skip levels, as Form/Label does, and colour tags are left out of the text.
    EXPECT_EQ(game.Run("text Row\nexpect Form/Label 3 of 5\ntree Row"),
              "have 3 of 5\nRow 275,117 200x100 [white]\n  Label 375,167 0x0 \"have 3 of 5\"\n");
    // The failed wait uses up one second and the next allows 1.5 more, so together they pass the
    // two seconds that neither reaches alone.
    game.Find("Row").Get<Button>().After(2, [this] { game.Find("Row").Hide(); });
    EXPECT_FAILS_WITH(game.Gone("Row", 1), "still there");
    game.Gone("Row", 1.5F);
    EXPECT_FAILS_WITH(game.Until("Label", 1), "did not appear");
}

TEST_F(PlaytestTest, BadCommandsSayWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "no command 'jump'"},        {"drag 1 2 3", "usage: drag"},   {"wait soon", "'soon'"},
        {"expect Row 4 of 5", "have 3 of 5"}, {"text Cover", "shows no text"}, {"tap Row/Nothing", "not visible"},
        {"bench 0", "at least one frame"}};
    for (const auto& [line, message] : cases) EXPECT_FAILS_WITH(game.Run(line), message);
}

TEST_F(PlaytestTest, TheMonkeyLeavesTheQuitButtonAlone) {
    game.Run("monkey 100");
    // The quit button is the largest one, so random taps would hardly miss it. Finding Row among
    // the clicks proves that the monkey did tap.
    EXPECT_THAT(clicks, testing::AllOf(testing::Contains("Row"), testing::Not(testing::Contains("quitGameBtn"))));
}

TEST(Playtest, TheClockKeepsStepWithFramesAndRestarts) {
    Playtest game;
    const DateTime start = game.GetClock().Now();
    game.Wait(3);
    EXPECT_EQ(game.GetWorld().Now() - start, TimeSpan::FromSeconds(3));
    game.Restart(TimeSpan::FromHours(1));
    // The clock goes on from the three seconds played: 3 + 3600 = 3603. The slack leaves room for
    // the frame that a restart has already run.
    EXPECT_NEAR((game.GetWorld().Now() - start).TotalSeconds(), 3603, 0.04);
    EXPECT_EQ(game.GetWorld().Time().frame, 1);
}

TEST(PlaytestProgram, AFileStopsAtItsFirstFailureAndStandardInputGoesOn) {
    const std::string script = "wait 0.1\n\n# nothing\ntap Nothing\nwait 0.1\n";
    Process piped({Program("playtest"), "-"}, script);
    EXPECT_EQ(piped.Wait(), 1);
    // Blank lines and comments print nothing, so five lines give three answers.
    EXPECT_EQ(piped.Output(), "ok\nfail: Nothing is not visible\nok\n");

    const TempFolder folder;
    std::ofstream(folder.Path() / "script") << script;
    Process filed({Program("playtest"), folder.Path() / "script"});
    EXPECT_EQ(filed.Wait(), 1);
    EXPECT_EQ(filed.Output(), "ok\nfail: Nothing is not visible\n");
}

TEST(PlaytestProgram, TheSameSeedPlaysTheSameGame) {
    const std::string script = "wait 20\nmonkey 40\ntree\n";
    Process first({Program("playtest"), "--seed", "7", "-"}, script);
    Process second({Program("playtest"), "--seed", "7", "-"}, script);
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
    second.Wait();
    EXPECT_EQ(first.Output(), second.Output());
}

TEST(PlaytestProgram, AFailedStartUpHasAStatusOfItsOwn) {
    const TempFolder data;
    std::ofstream(data.Path() / "PlayerData.data") << "not a save";
    Process game({Program("playtest"), "--data", data.Path(), "-"}, "wait 1\n");
    // Status 2 means the game never started, while a failed command gives 1.
    EXPECT_EQ(game.Wait(), 2);
    EXPECT_THAT(game.Output(), testing::AllOf(testing::StartsWith("fail: "), HasSubstr("PlayerData.data")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1) << "a file was added";

    EXPECT_EQ(Process({Program("playtest"), "--height", "1000", "-"}).Wait(), 2);
    EXPECT_EQ(Process({Program("playtest"), "--help"}).Wait(), 0);
}

}  // namespace
