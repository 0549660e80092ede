#pragma once

#include "museum/events/EventEffect.h"

// The rewards that act on the expedition: its board, which only an expedition under way has (without one they are
// errors), and its power, which is there in the museum too.

/// Lifts the fog from the whole board.
class AddViewEffect final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

/// Walks the pawn on.
class AIDiceMoveEffect final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

/// Walks the pawn back.
class MovePlayerBackEffect final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

/// Sends the pawn back to the start.
class MovePlayerBackToStartPointEffect final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

/// Gives or takes power.
class PowerReduceByNumerEffect final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

/// Gives or takes power in percent of the most that the team can have.
class PowerReduceByPercentEffect final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

/// An extra die, which is only noted in the log.
class AddDiceEffect final : public EventEffect {
public:
    using EventEffect::EventEffect;
    void EnterEventEffect() override;
};

// The museum's twins.
using AddViewEffects = AddViewEffect;
using AIDiceMoveEffects = AIDiceMoveEffect;
using PowerReduceByNumerEffectss = PowerReduceByNumerEffect;
using PowerReduceByPercentEffects = PowerReduceByPercentEffect;
