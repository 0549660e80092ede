/*
 * Plays the settings and hiring panels through taps, as a player would, and checks what shows,
 * what sounds and what survives a restart. The settings tests share one game and a speaker that
 * listens from construction on. Most of them flip a switch through a helper that waits for the
 * knob, then read the switch back. The rest leave the game or an expedition through the same
 * panel, or feed a hiring slot directly.
 */
#include "config/MuseumTables.h"
#include "engine/animation/Rig.h"
#include "explore/BoardTest.h"
#include "panels/hiring/HireGuestSlot.h"
#include "support/Speaker.h"

namespace {

class SettingsTest : public WithSpeaker, public BoardTest {
protected:
    SettingsTest() : BoardTest(Listening()) {}

    // The wait lets the knob arrive. Until then no switch takes another tap, and ExpectSwitch
    // would read a position between -48 and 48.
    void Flip(const std::string& setting) {
        game.Tap("UI_Setting/" + setting + "/Switch");
        game.Wait(0.3F);
    }

    void ExpectSwitch(const std::string& setting, bool on) {
        EXPECT_EQ(game.IsVisible("UI_Setting/" + setting + "/On"), on) << setting;
        EXPECT_FLOAT_EQ(game.Find("UI_Setting/" + setting + "/Knob").LocalPosition().x, on ? 48 : -48) << setting;
    }
};

using HiringTest = GameTest;

}  // namespace

TEST_F(SettingsTest, MusicAndSoundSwitchAtOnceAndForGoodButAnimationOnlyForTheRun) {
    game.Tap("SettingBtn");
    ASSERT_TRUE(speaker.musicPlays);
    Flip("Music");
    EXPECT_FALSE(speaker.musicPlays);
    ExpectSwitch("Music", false);
    ExpectSwitch("Sound", true);
    Flip("Sound");
    // Counting restarts only now, with sound already off, so the zero checked after the restart
    // covers the animation tap, the restart and the reopened panel.
    speaker.sounds = 0;
    Flip("Animation");
    ExpectSwitch("Animation", true);
    EXPECT_TRUE(Player().IsAnim());

    Restart();
    game.Tap("SettingBtn");
    // Animation was on before the restart and is off here, so it is not kept, while music and
    // sound stay off.
    for (const char* setting : {"Music", "Sound", "Animation"}) ExpectSwitch(setting, false);
    EXPECT_FALSE(speaker.musicPlays);
    EXPECT_EQ(speaker.sounds, 0);

    Flip("Sound");
    EXPECT_FALSE(speaker.musicPlays);
    Flip("Music");
    EXPECT_TRUE(speaker.musicPlays);
    EXPECT_GT(speaker.sounds, 0);
}

TEST_F(SettingsTest, NoSwitchTakesATapWhileAKnobMoves) {
    game.Tap("SettingBtn");
    // A bare tap leaves the knob moving, so the Flip after it is ignored and music changes once,
    // from on to off. The second pair shows that a moving music knob blocks the sound switch too.
    game.Tap("Music/Switch");
    Flip("Music");
    ExpectSwitch("Music", false);
    game.Tap("Music/Switch");
    Flip("Sound");
    ExpectSwitch("Music", true);
    ExpectSwitch("Sound", true);
}

TEST_F(SettingsTest, QuittingTheGameKeepsWhatWasJustEarned) {
    game.Tap("SettingBtn");
    game.Open("UI_Setting");
    EXPECT_FALSE(game.IsVisible("quitBtn"));
    const double gold = Player().Gold();
    const double diamonds = Player().Diamond();
    game.Tap("daimondBtn");
    game.Tap("goldBtn");
    EXPECT_FALSE(game.GetWorld().IsQuitRequested());
    game.Tap("quitGameBtn");
    EXPECT_TRUE(game.GetWorld().IsQuitRequested());

    // Nothing asks for a save between the earning taps and the quit, so the sums found after the
    // restart were kept by quitting itself.
    game.Restart();
    EXPECT_EQ(Player().Gold(), gold + 100000);
    EXPECT_EQ(Player().Diamond(), diamonds + 10000);
}

TEST_F(SettingsTest, AnExpeditionGoesOnOrIsGivenUpEvenInMidStep) {
    SetOffOn("S>>>>>>>>E");
    for (const char* back : {"UI_Setting/continueBtn", "UI_Setting/CloseBtn"}) {
        game.Tap("PauseButton");
        EXPECT_FALSE(game.IsVisible("quitGameBtn"));
        game.Tap(back);
        EXPECT_FALSE(game.IsVisible("UI_Setting"));
    }

    game.Tap("ShaiziButton");
    // Opens the pause panel while the throw is still being played out, so the expedition is given
    // up in mid step.
    game.Wait(1.6F);
    game.Tap("PauseButton");
    game.Tap("UI_Setting/quitBtn");
    game.Gone("UI_Loading");
    // Gives anything left over from the interrupted step time to turn up before the panels are
    // checked.
    game.Wait(5);
    EXPECT_THAT(game.Panels(), testing::IsSupersetOf({"UI_Main", "UI_LevelMapSelects"}));
    for (const char* gone : {"UI_Setting", "UI_Explore", "UI_ExploreOver", "MapContainer"})
        EXPECT_FALSE(game.IsVisible(gone)) << gone;

    game.Tap("UI_LevelMapSelects/CloseMe");
    SetOff(1);
    EXPECT_TRUE(DieWorks());
}

TEST_F(HiringTest, ThePanelSaysThatHiringIsClosedAndLetsThePlayerOut) {
    for (const char* button : {"UI_HireGuest/CloseBtn", "UI_HireGuest/OkBtn"}) {
        // Empties the event layer first, so that IsUIOpen at the end of the round speaks for the
        // hiring panel.
        Panels().CloseUI(LayerMenue::EVENT);
        game.Tap("HireBtn");
        EXPECT_EQ(game.TextOf("UI_HireGuest/Notice"), "招揽尚未开放");
        game.Tap(button);
        EXPECT_FALSE(Panels().IsUIOpen());
    }
}

TEST_F(HiringTest, ASlotShowsAMergedVisitorAtOnceAndItsLabelsAfterTheFlash) {
    auto& slot = game.Show("TemplateItem/HireGuestSlot").Get<HireGuestSlot>();
    const auto data = std::make_shared<HireGuestData>();
    slot.nIndex = 0;
    slot.Object().Show();
    slot.SetItemData(data);
    slot.OnReset();
    EXPECT_FALSE(game.IsVisible("HireGuestSlot/Figure"));

    const CustomerConfigData guest{.level = 3, .name = "", .icon = "Guest2", .effectValue = 1.15F};
    // The slot was handed the shared data earlier, so it sees this change at the next OnReset
    // without another SetItemData.
    data->mGuestInfo = &guest;
    data->needUpAni = true;
    slot.OnReset();
    EXPECT_EQ(game.Find("HireGuestSlot/Figure").Get<Rig>().Skin(), "Guest2");
    EXPECT_FALSE(game.IsVisible("HireGuestSlot/Level"));
    EXPECT_FALSE(data->needUpAni);

    game.Gone("HireGuestSlot/Merge", 1);
    EXPECT_EQ(game.TextOf("HireGuestSlot/Level"), "Lv.3");
    // The bonus is the part of the factor above one: 1.15 shows as +15%.
    EXPECT_EQ(game.TextOf("HireGuestSlot/Bonus"), "+15%");
}
