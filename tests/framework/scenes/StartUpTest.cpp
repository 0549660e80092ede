/*
 * Follows the program from the splash into the museum and through later scene changes, including
 * an unknown scene and one that fails to enter. A fake phone records sound, music and analytics
 * calls in a single list, so their order across the two services can be checked.
 */
#include "engine/services/AudioDevice.h"
#include "engine/services/JavaBridge.h"
#include "framework/resources/AudioManager.h"
#include "framework/scenes/CSceneManager.h"
#include "support/GameTest.h"

namespace {

/// Stands in for the phone and notes what it is asked to do.
struct Phone : AudioDevice, JavaBridge {
    bool Load(std::string_view /*path*/) override { return true; }
    void PlaySound(std::string_view path, float /*volume*/) override { calls.emplace_back(path); }
    void PlayMusic(std::string_view path, float /*volume*/) override { calls.emplace_back(path); }
    void SetMusicPaused(bool paused) override { calls.emplace_back(paused ? "hold" : "go on"); }
    void CallStatic(std::string_view /*className*/, std::string_view method,
                    const std::vector<Argument>& /*arguments*/) override {
        calls.emplace_back(method);
    }

    // Empties the list, so that each check sees only the calls made since the one before.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

}  // namespace

using testing::ElementsAre;

TEST(StartUp, TheSplashLeadsThroughAnEvenProgressIntoTheMuseum) {
    Playtest game;
    SkipTutorial();
    game.Wait(6.5F);
    EXPECT_TRUE(game.IsVisible("UI_Splash"));
    game.Until("UI_Loading/LoadingStart", 0.5F);
    while (game.TextOf("valueTxt") == "0%") game.Step();
    // Each percentage must be on show for exactly one step, so a jump or a pause in the progress
    // fails at once.
    for (int percent = 1; percent <= 100; ++percent) {
        ASSERT_EQ(game.TextOf("valueTxt"), std::to_string(percent) + "%");
        // A second change must not quit anything.
        if (percent == 50) CSceneManager::Instance().ChangeScene("MainScene");
        game.Step();
    }
    game.Gone("UI_Loading", 0.4F);
    EXPECT_TRUE(CSceneManager::CheckCurrentScene("MainScene"));
    EXPECT_EQ(game.GetWorld().TryFind("UI_Splash"), nullptr);
}

TEST(StartUp, MusicSoundsAndAnalyticsFollowTheSettingsAndTheLifeOfTheProgram) {
    Phone phone;
    Playtest game({.audio = &phone, .java = &phone});
    SkipTutorial();
    // Pausing before the museum is entered must reach neither the music nor the analytics, as the
    // list below shows.
    game.GetWorld().SetPaused(true);
    game.GetWorld().SetPaused(false);
    EnterMuseum(game);
    EXPECT_THAT(phone.Take(), ElementsAre("Sound/music_main.ogg", "initStatistics"));

    PlaySound(Click::kClose);
    PlaySound("no such sound");
    Module<PlayerModule>().SetBGMVolume(0);
    game.GetWorld().SetPaused(true);
    game.GetWorld().SetPaused(false);
    // The unknown sound leaves no trace. With the music at volume 0, coming back from the pause
    // doesn't make it go on.
    EXPECT_THAT(phone.Take(), ElementsAre("Sound/sound_ui_click.ogg", "hold", "onPause", "onResume"));

    Module<PlayerModule>().SetAudioVolume(0);
    game.Restart();
    // Drops whatever the new setting and the restart caused.
    phone.Take();
    EnterMuseum(game);
    PlaySound(Click::kClose);
    Module<PlayerModule>().SetBGMVolume(1);
    // Both volumes outlived the restart: the click is silent, and the music, not started on
    // entering, begins from its file once it is turned up.
    EXPECT_THAT(phone.Take(), ElementsAre("initStatistics", "Sound/music_main.ogg"));
}

TEST_F(GameTest, AChangeToTheSceneOnShowEntersAtOnceAndRunsTheActionThatCameAlong) {
    int runs = 0;
    CSceneManager::Instance().ChangeScene("MainScene", {"LoadingIn", Callback<>([&] { ++runs; })});
    // No step has run since the change, so the action was called within it.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(game.IsVisible("UI_Loading/LoadingIn"));
    game.Gone("UI_Loading", 0.4F);

    CSceneManager::Instance().ChangeScene("Attic");
    EXPECT_ERROR_LOGGED("scene is null");
}

TEST_F(GameTest, ASceneThatFailsToEnterStillTakesTheLoadingPanelAway) {
    // The scene needs a number here, so the text makes its entry fail.
    CSceneManager::Instance().ChangeScene("ExploreScene", {std::string("north")});
    game.Gone("UI_Loading", 10);
    EXPECT_ERROR_LOGGED("no int");
}
