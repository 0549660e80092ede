/*
 * Picks a visitor kind by weighted chance. The owned rows give the weights, the weights become
 * percentages, and a roll selects an index that is used on the owned rows again, so all three
 * lists must keep the same order.
 */
#include "museum/visitors/GuestKinds.h"

#include <cmath>
#include <numeric>

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "museum/player/PlayerModule.h"

namespace {

std::vector<const CustomerConfigData*> GetUnLockNpcList(const PlayerModule& player) {
    return Table<CustomerConfigDatabase>().FindAll(
        [&](const CustomerConfigData& row) { return player.isHaveGuestInDic(row.Id); });
}

}  // namespace

const CustomerConfigData& DrawGuestKind(const PlayerModule& player) {
    const auto owned = GetUnLockNpcList(player);
    if (owned.empty()) Fail("the player owns no kind of visitor");
    std::vector<int> weights;
    for (const CustomerConfigData* row : owned) weights.push_back(row->refreshWeight);
    return *owned[MakerProbabilityValue(AnalysisProbability(weights), Chance().Value())];
}

std::vector<double> AnalysisProbability(const std::vector<int>& weights) {
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<double> percents;
    // Rounding can move the total off 100: three equal weights give 33 each, 99 in all. A zero sum
    // gives zero shares and avoids dividing by it.
    for (const int weight : weights) percents.push_back(sum != 0 ? std::round(100.0 * weight / sum) : 0);
    return percents;
}

std::size_t MakerProbabilityValue(const std::vector<double>& shares, float roll) {
    // The list must not be empty, or the unsigned subtraction wraps around.
    const std::size_t last = shares.size() - 1;
    // Scaling by the real total makes up for the rounding. With 33, 33, 33 and a roll of 0.5, the
    // rest is 49.5, then 16.5, which falls on index 1.
    double rest = roll * std::accumulate(shares.begin(), shares.end(), 0.0);
    for (std::size_t i = 0; i < last; ++i) {
        if (rest < shares[i]) return i;
        rest -= shares[i];
    }
    return last;
}
