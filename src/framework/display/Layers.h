#pragma once

/// Object layer numbers.
struct Layers {
    static constexpr int EFFECT = 25;
    static constexpr int EFFECT_EXHIBITION = 9;
    static constexpr int UI = 27;
};

/// Whether a drawing order is set to a number or raised by it.
enum class LayerSetType { EQUAL, INCRASE };
