/*
 * Opens the map before the bot starts, and lets one seed drive both the game and the bot.
 */
#include "scenarios/bot/Novices.h"

#include "scenarios/bot/Bot.h"
#include "support/Playing.h"

Pacing::Trips SendNovices(int map, int trips, std::uint64_t seed) {
    Playtest game({.seed = seed});
    SkipTutorial();
    SkipLevelUps();
    Module<PlayerModule>().SetMapLevel(map);
    return Bot(game, seed).Commute(map, trips);
}
