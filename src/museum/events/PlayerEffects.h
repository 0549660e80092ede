#pragma once

#include <string>

#include "museum/events/EventEffect.h"

class RewardRunner;
struct ItemConfigData;

// The rewards that change what the player owns. Each says so in a tip.

/// Gives or takes gold.
class AddGoldEffect : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;

private:
    virtual std::string Amount() const;
};

/// The same in the museum, where the tip shortens large amounts.
class AddGoldEffects final : public AddGoldEffect {
public:
    using AddGoldEffect::AddGoldEffect;

private:
    std::string Amount() const override;
};

/// Gives or takes diamonds. On an expedition they are taken only to buy off a punishment.
class AddDaimondEffect : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;

private:
    virtual bool BuysOffPunishment() const { return value < 0; }
};

/// The same in the museum, which has one tip for gains and losses.
class AddDaimondEffects final : public AddDaimondEffect {
public:
    using AddDaimondEffect::AddDaimondEffect;

private:
    bool BuysOffPunishment() const override { return false; }
};

/// Gives influence.
class AddExpEffect final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

/// Gives the exhibit whose id is the amount.
class TreasurePropEvent final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

/// Gives an exhibit, or puts an item into the backpack and onto its runner's tally.
class GetGoods final : public EventEffect {
public:
    GetGoods(int amount, const ItemConfigData& item, RewardRunner& owner)
        : EventEffect(amount), data(item), runner(owner) {}
    void EnterEventEffect() override;

private:
    const ItemConfigData& data;
    RewardRunner& runner;
};

// The museum's other twins.
using AddExpEffects = AddExpEffect;
using GetGoodss = GetGoods;
