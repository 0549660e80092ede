#pragma once

#include <cstddef>
#include <vector>

class PlayerModule;
struct CustomerConfigData;

/// Draws the kind of the next visitor among those that the player owns, by their weights.
const CustomerConfigData& DrawGuestKind(const PlayerModule& player);

/// The index that a roll from 0 to 1 falls on. Each weight's share is first rounded to a whole percent, so one below
/// half a percent gets none. A roll that falls on nothing gives the last index.
std::size_t IndexByRoundedShare(const std::vector<int>& weights, float roll);
