#include "endurance/RoughPlayer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/figures/FigureModule.h"
#include "playtest/Playtest.h"
#include "support/FollowTutorial.h"

namespace {

constexpr float kSecondsInTwoDays = 2 * 24 * 3600;
constexpr float kShareOfIdleStarts = 0.15F;
constexpr float kIdleSeconds = 305;

/// Pictures are collected here but never shown, and must not start a graphics driver with its threads and memory.
void UnplugTheScreen(const Playtest& game) {
    game.GetWorld().SetRenderer(nullptr);
}

}  // namespace

RoughPlayer::RoughPlayer(Playtest& game, std::uint64_t seed) : game(game), random(seed), monkey(game) {
    UnplugTheScreen(game);
}

void RoughPlayer::Play(int inputs) {
    // Some offers come only to a museum that is left alone for a while.
    if (random.Value() < kShareOfIdleStarts) game.Wait(kIdleSeconds);

    // Left to itself, the monkey gives up nearly every expedition within a few throws.
    const bool perseveres = random.Value() < 0.5F;
    monkey.spared = {"quitGameBtn"};
    if (perseveres) monkey.spared.emplace_back("quitBtn");

    while (inputs > 0) {
        if (monkey.Act()) --inputs;
        Disturb();
        Look();
        if (perseveres && game.IsVisible("UI_Explore")) PressOn();
    }
}

void RoughPlayer::PressOn() {
    if (game.IsVisible("UI_ExploreOver") || random.Value() < 0.5F) return;
    if (!TapFirstOf(game, {"UI_Setting/continueBtn", "UI_ExploreDetails/CloseButton"})) HeadForMainScreen(game);
    game.Wait(1);
    Look();
}

void RoughPlayer::Disturb() {
    World& world = game.GetWorld();
    const int roll = random.Range(0, 2000);
    if (roll < 60) {
        TapTwiceInOneFrame();
    } else if (roll < 80) {
        world.Step(1);
    } else if (roll < 85) {
        world.SetPaused(true);
        game.GetClock().Advance(TimeSpan::FromSeconds(random.Range(0.0F, 600.0F)));
        world.SetPaused(false);
    } else if (roll < 90) {
        world.SetScreenHeight(random.Range(World::kMinScreenHeight, World::kMaxScreenHeight));
    } else if (roll < 92 && mayRestart) {
        game.Restart(TimeSpan::FromSeconds(random.Range(0.0F, kSecondsInTwoDays)));
        UnplugTheScreen(game);
    }
}

void RoughPlayer::TapTwiceInOneFrame() {
    const std::vector<Screen::TapSpot> spots = game.Taps();
    if (spots.empty()) return;
    const Vec2 first = random.Pick(spots).point;
    const Vec2 second = random.Value() < 0.5F ? first : random.Pick(spots).point;
    for (const Vec2 point : {first, second}) {
        game.GetWorld().GetInput().Post({InputEvent::Kind::Press, Screen::Flip(point)});
        game.GetWorld().GetInput().Post({InputEvent::Kind::Release, Screen::Flip(point)});
    }
    game.Step();
}

void RoughPlayer::Look() {
    std::vector<std::string> panels = game.Panels();
    if (std::ranges::count(panels, "UI_Explore") > 0)
        panels.push_back("map " + std::to_string(Module<FigureModule>().MapLevel));
    for (const std::string& panel : panels) {
        if (std::ranges::count(inView, panel) == 0) ++seen[panel];
    }
    // Collecting the picture runs code that frames alone do not.
    if (panels != inView || random.Value() < 0.1F) game.GetWorld().Draw();
    inView = std::move(panels);
}
