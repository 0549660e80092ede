#pragma once

#include <cstdint>

#include "scenarios/bot/Pacing.h"

/// Sends a new game's one-star team along a map again and again, without tools. The map is opened for it and the
/// tutorial skipped, since no player would still have that team there.
Pacing::Trips SendNovices(int map, int trips, std::uint64_t seed);
