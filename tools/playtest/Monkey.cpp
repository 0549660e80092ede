/*
 * Plays at random through the same calls that a script uses. Each Act rolls once for the kind of
 * action and then draws its points or its wait, so the order of the draws is part of what makes a
 * run repeatable.
 */
#include "playtest/Monkey.h"

#include <algorithm>

#include "playtest/Playtest.h"

namespace {

// Out of a hundred actions; the rest are waits.
constexpr int kAimedTaps = 60;
constexpr int kBlindTaps = 10;
constexpr int kDrags = 10;
constexpr float kLongestWait = 1.5F;

// The frame is added so that a second monkey later in the same game does not repeat the first:
// seed 2 at frame 5 gives 2000011.
std::uint64_t SeedFor(const World& world) {
    return world.GetPlatform().seed * 1'000'003 + static_cast<std::uint64_t>(world.Time().frame);
}

}  // namespace

Monkey::Monkey(Playtest& game) : game(game), random(SeedFor(game.GetWorld())) {}

bool Monkey::Act() {
    const Vec2 size = game.GetWorld().ScreenSize();
    const auto anywhere = [&] { return Vec2{random.Range(0.0F, size.x), random.Range(0.0F, size.y)}; };
    // Below 60 is an aimed tap, 60 to 69 a blind one, 70 to 79 a drag, and 80 or more a wait.
    const int roll = random.Range(0, 100);
    if (roll >= kAimedTaps + kBlindTaps + kDrags) {
        game.Wait(random.Range(0.1F, kLongestWait));
        return false;
    }

    Vec2 point = anywhere();
    if (roll < kAimedTaps) {
        // With nothing to tap, the random point stands.
        if (const std::vector<Screen::TapSpot> spots = game.Taps(); !spots.empty()) point = random.Pick(spots).point;
    }
    // Blind taps and the start of a drag can hit a spared button too, so all of them are checked.
    if (const SceneObject* taker = Screen::TakerAt(point); taker && std::ranges::count(spared, taker->name) > 0)
        return false;
    roll < kAimedTaps + kBlindTaps ? game.Tap(point) : game.Drag(point, anywhere());
    return true;
}

void RunMonkey(Playtest& game, int actions) {
    Monkey monkey(game);
    // Waits and spared buttons count as actions, so there may be fewer inputs than asked for.
    for (int done = 0; done < actions; ++done) monkey.Act();
}
