#pragma once

/// What an Item row's `ItemEffect` stands for.
enum class EffectCode { View, Move, Power, PowerPercent, Goods, Gold, Diamonds, Influence, Exhibit, OtherGoods };

/// One reward that is waiting to be applied.
class EventEffect {
public:
    explicit EventEffect(int amount) : value(amount) {}
    virtual ~EventEffect() = default;

    virtual void EnterEventEffect() = 0;

protected:
    int value;
};

/// The museum's rewards go by the plural of the expedition's names. Those that act alike are the same class.
using EventEffects = EventEffect;
