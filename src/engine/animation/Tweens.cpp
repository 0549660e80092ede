#include "engine/animation/Tweens.h"

#include <cmath>

#include "engine/core/Log.h"

namespace {
/// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr double kTimeSlack = 1e-5;

/// A sequence completes after its parts, any of which may kill it.
void CompleteIfEnded(TweenState& state) {
    if (!state.IsAlive() || !state.clock.HasEnded()) return;
    for (const Ref<TweenState>& part : std::vector(state.parts)) {
        if (part) CompleteIfEnded(*part);
    }
    if (!state.IsAlive()) return;
    state.End();
    if (state.onComplete && state.target) Attempt(state.onComplete);
}

}  // namespace

bool TweenClock::HasBegun() const {
    return elapsed + kTimeSlack >= delay;
}

bool TweenClock::HasEnded() const {
    return loops >= 0 && elapsed + kTimeSlack >= delay + static_cast<double>(seconds) * loops;
}

float TweenClock::Progress() const {
    if (HasEnded() || seconds <= 0) return yoyo && loops % 2 == 0 ? 0 : 1;
    const double rounds = std::fmax(0, elapsed - delay) / seconds;
    const auto share = static_cast<float>(rounds - std::floor(rounds));
    const bool backwards = yoyo && std::fmod(rounds, 2) >= 1;
    return Eased(ease, backwards ? 1 - share : share);
}

void TweenState::End() {
    Expire();
    for (const Ref<TweenState>& part : parts) {
        if (part) part->End();
    }
}

TweenState& Tweens::Add(const Referable& target, float seconds, std::function<void(float)> apply) {
    TweenState& state = *running.emplace_back(std::make_unique<TweenState>());
    state.target = target;
    state.clock.seconds = seconds;
    state.apply = std::move(apply);
    return state;
}

void Tweens::KillAll(const Referable& target) {
    for (const auto& state : running) {
        if (state->target == &target) state->End();
    }
}

// Values first and completions after. Tweens that are made on the way wait for the next frame.
void Tweens::Step(float seconds) {
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& state = *running[i];
        if (!state.target) state.End();
        if (!state.IsAlive()) continue;
        state.clock.elapsed += seconds;
        if (state.apply && state.clock.HasBegun() && !Attempt([&] { state.apply(state.clock.Progress()); }))
            state.End();
    }
    for (std::size_t i = 0; i < count; ++i) CompleteIfEnded(*running[i]);
    std::erase_if(running, [](const auto& state) { return !state->IsAlive(); });
}
