#pragma once

#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "museum/events/EffectInfo.h"
#include "museum/events/EventEffect.h"

struct ItemConfigData;

/// Turns lists of rewards into effects, applies them a moment later, and keeps a tally of the items among them. The
/// museum and the expeditions each have one.
class RewardRunner {
public:
    /// Amounts by item id, in the order in which they were first won.
    using Tally = tsl::ordered_map<int, int>;

    /// The list may change right after the call. An unknown item is an error, and nothing of that list is given.
    void CreateEventEffect(const std::vector<EffectInfo>& effectInfoList);
    /// Applies the waiting effects in order. One that fails does not hold up the others.
    void ExcuteEvent();
    /// Applies and saves whatever is waiting, for when the game may end before the moment is over.
    void Settle();

    void AddGoodsToResultGoodsList(int id, int number) { goodsDictionary[id] += number; }
    const Tally& GetGoodsFromResultGoodsList() const { return goodsDictionary; }

protected:
    ~RewardRunner() = default;

    /// Null for an item without an effect.
    virtual std::unique_ptr<EventEffect> CreateEffect(const ItemConfigData& item, int amount);

    std::vector<std::unique_ptr<EventEffect>> effectList;
    Tally goodsDictionary;
};
