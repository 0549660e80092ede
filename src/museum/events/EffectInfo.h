#pragma once

/// One reward: an item and how much of it. A negative amount takes away, and the item 0 is no reward.
struct EffectInfo {
    int EffectID = 0;
    int EffectValue = 0;

    bool operator==(const EffectInfo&) const = default;
};

/// The first argument of the question panel and the second of the outcome panel: whose rewards the event pays.
inline constexpr int kMuseumEvent = 0;
inline constexpr int kExploreEvent = 1;
