#include "playtest/Monkey.h"

#include "playtest/Playtest.h"

namespace {

constexpr std::string_view kQuitButton = "quitGameBtn";

// Out of a hundred actions; the rest are waits.
constexpr int kAimedTaps = 60;
constexpr int kBlindTaps = 10;
constexpr int kDrags = 10;
constexpr float kLongestWait = 1.5F;

void Act(Playtest& game, Random& random) {
    const Vec2 size = game.GetWorld().ScreenSize();
    const auto anywhere = [&] { return Vec2{random.Range(0.0F, size.x), random.Range(0.0F, size.y)}; };
    const int roll = random.Range(0, 100);
    if (roll >= kAimedTaps + kBlindTaps + kDrags) return game.Wait(random.Range(0.1F, kLongestWait));

    Vec2 point = anywhere();
    if (roll < kAimedTaps) {
        if (const std::vector<Screen::TapSpot> spots = game.Taps(); !spots.empty()) point = random.Pick(spots).point;
    }
    if (const SceneObject* taker = Screen::TakerAt(point); taker && taker->name == kQuitButton) return;
    roll < kAimedTaps + kBlindTaps ? game.Tap(point) : game.Drag(point, anywhere());
}

}  // namespace

void RunMonkey(Playtest& game, int actions) {
    // A source of its own leaves the game's chances as they would be for a player making the same moves.
    const World& world = game.GetWorld();
    Random random(world.GetPlatform().seed * 1'000'003 + static_cast<std::uint64_t>(world.Time().frame));
    for (int done = 0; done < actions; ++done) Act(game, random);
}
