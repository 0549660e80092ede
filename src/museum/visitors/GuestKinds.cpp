#include "museum/visitors/GuestKinds.h"

#include <cmath>
#include <numeric>

#include "config/ConfigDataManager.h"
#include "config/MuseumTables.h"
#include "engine/core/Error.h"
#include "engine/scene/World.h"
#include "museum/player/PlayerModule.h"

const CustomerConfigData& DrawGuestKind(const PlayerModule& player) {
    const auto owned = Table<CustomerConfigDatabase>().FindAll([&](const CustomerConfigData& row) { return player.isHaveGuestInDic(row.Id); });
    if (owned.empty()) Fail("the player owns no kind of visitor");
    std::vector<int> weights;
    for (const CustomerConfigData* row : owned) weights.push_back(row->refreshWeight);
    return *owned[IndexByRoundedShare(weights, Chance().Value())];
}

std::size_t IndexByRoundedShare(const std::vector<int>& weights, float roll) {
    const std::size_t last = weights.size() - 1;
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (sum == 0) return last;

    std::vector<double> percents;
    for (const int weight : weights) percents.push_back(std::round(100.0 * weight / sum));
    double rest = roll * std::accumulate(percents.begin(), percents.end(), 0.0);
    for (std::size_t i = 0; i < last; ++i) {
        if (rest < percents[i]) return i;
        rest -= percents[i];
    }
    return last;
}
