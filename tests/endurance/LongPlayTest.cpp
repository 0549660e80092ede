/*
 * Plays a late game for several spells and checks that objects, tweens, routines and heap do not
 * keep growing. After each spell the game returns to the main screen, waits for the halls to fill
 * and takes one Reading of the gauges at rest. The readings are compared only at the end.
 */
#include <fmt/core.h>
#include <malloc.h>

#include "endurance/Endurance.h"
#include "endurance/RoughPlayer.h"
#include "endurance/WayBack.h"
#include "engine/animation/Tweens.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Routines.h"
#include "framework/ui/UIManager.h"
#include "playtest/Playtest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

int HeapKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer brings its own allocator, whose memory mallinfo2 does not count.
    return static_cast<int>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas, so they are added to the bytes in use there.
    return static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

struct Gauge {
    const char* name;
    int (*read)();
    /// What the visitors and effects of the moment, and caches that are still filling, may account for.
    int leeway;
};

constexpr Gauge kGauges[] = {
    {"objects", [] { return World::Current().CountObjects(); }, 50},
    {"tweens", [] { return Tweens::Instance().Count(); }, 5},
    {"routines", [] { return Routines::Instance().Count(); }, 5},
    {"heap_kb", HeapKilobytes, 1000},
};
using Reading = std::array<int, std::size(kGauges)>;

/// The least that each gauge shows over half a minute on the main screen.
Reading ReadAtRest(Playtest& game) {
    Reading least;
    least.fill(INT_MAX);
    for (int second = 0; second < 30; ++second) {
        if (UIManager::Instance().IsAllUIOpen()) FindTheWayBack(game);
        game.Wait(1);
        game.GetWorld().Draw();
        // Taking the least lets passing peaks drop out, while what has piled up stays in the
        // figure.
        for (std::size_t i = 0; i < least.size(); ++i) least[i] = std::min(least[i], kGauges[i].read());
    }
    return least;
}

TEST(LongPlay, NothingPilesUp) {
    constexpr float kSecondsToFillTheHalls = 150;
    const int spells = IsLongRun() ? 24 : 6;
    // Zero skips the wait below. In a long run, spell 3 lasts until 10,800 seconds, and 24 spells
    // make a day.
    const double spellSeconds = IsLongRun() ? 3600 : 0;
    const int inputsInASpell = IsLongRun() ? 2000 : 800;
    const TempFolder folder;
    PutSaves("late", folder.Path());
    Playtest game({.dataFolder = folder.Path(), .clock = kAfterTheSaves});
    RoughPlayer player(game, 1);

    std::vector<Reading> readings;
    for (int spell = 1; spell <= spells; ++spell) {
        player.Play(inputsInASpell);
        FindTheWayBack(game);
        game.Wait(kSecondsToFillTheHalls);
        while (game.GetWorld().Time().realNow < spell * spellSeconds) game.Step();
        readings.push_back(ReadAtRest(game));
        for (std::size_t i = 0; i < std::size(kGauges); ++i) fmt::print("{} {}  ", kGauges[i].name, readings.back()[i]);
        fmt::print("after {:.0f} minutes\n", game.GetWorld().Time().realNow / 60);
    }

    // The first third is for the caches to fill; the last is held against the second.
    const auto third = std::ssize(readings) / 3;
    for (std::size_t i = 0; i < std::size(kGauges); ++i) {
        const auto gauge = [i](const Reading& reading) { return reading[i]; };
        // Of six readings, the third and fourth give the highest earlier value, and only the sixth
        // is judged by it. If they show 400 and 420 objects, up to 470 pass.
        const auto earlier = std::ranges::max_element(readings.begin() + third, readings.end() - third, {}, gauge);
        EXPECT_LE(readings.back()[i], gauge(*earlier) + kGauges[i].leeway) << kGauges[i].name;
    }
}

}  // namespace
