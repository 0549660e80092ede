#pragma once

#include <cstddef>
#include <vector>

class PlayerModule;
struct CustomerConfigData;

/// Draws the kind of the next visitor among those that the player owns, by their weights.
const CustomerConfigData& DrawGuestKind(const PlayerModule& player);

/// Each weight's share, rounded to a whole percent: one below half a percent gets none.
std::vector<double> AnalysisProbability(const std::vector<int>& weights);

/// The index of the share that a roll from 0 to 1 falls on; the last when it falls on none.
std::size_t MakerProbabilityValue(const std::vector<double>& shares, float roll);
