/*
 * Plays a MIDI tune through FluidSynth into interleaved stereo floats and offers the steps that
 * shape them. The constructor records the tune and then its ring into one array, and tuneLength
 * marks where the ring begins. CloseLoop needs that mark and the untrimmed ring, so it comes
 * before TrimSilence. Normalise divides by the peak, so a recording has to pass IsSilent first.
 */
#include "bake/sound/Recording.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

#include <fluidsynth.h>

#include "bake/BakeError.h"

namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 64;
constexpr int kRingSeconds = 4;
// TrimSilence holds this against both channels of a frame added together; IsSilent holds a tenth
// of it against the peak.
constexpr float kSilence = 0.002f;

/// abc2midi ends each track a few ticks late; a tune's true length is a whole number of these (sixteenth notes).
constexpr int kTickGrid = 120;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

Recording::Recording(const std::string& midi, const std::filesystem::path& soundFont) {
    // The synthesiser sets up shared tables without a lock of its own.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);

    // Settings, synth and player are declared in this order because each is built on the one
    // before, and they are destroyed in reverse.
    const Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        throw BakeError(soundFont, "is no sound font");
    }
    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    const auto record = [&](int frames) {
        const std::size_t start = samples.size();
        samples.resize(start + static_cast<std::size_t>(frames * kChannels));
        // Both channels go to the same array: left from offset 0, right from offset 1, each in
        // steps of 2.
        fluid_synth_write_float(synth.get(), frames, &samples[start], 0, kChannels, &samples[start], 1, kChannels);
    };
    // The player loads the tune only once the synth renders, so without this first block the
    // number of ticks would not be known yet.
    record(kBlockFrames);
    // Whole division rounds down to the grid: 1925 ticks become 1920.
    const int lastTick = fluid_player_get_total_ticks(player.get()) / kTickGrid * kTickGrid;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           fluid_player_get_current_tick(player.get()) < lastTick) {
        record(kBlockFrames);
    }
    tuneLength = samples.size();
    record(kRingSeconds * kRate);
}

bool Recording::IsSilent() const {
    return Peak() < kSilence / 10;
}

void Recording::CloseLoop() {
    // The remainder lets a ring longer than the tune wrap more than once: with a tuneLength of
    // 128, sample 300 is added to sample 44. The length is even, so left stays with left.
    for (std::size_t i = tuneLength; i < samples.size(); ++i) samples[i % tuneLength] += samples[i];
    samples.resize(tuneLength);
}

void Recording::Normalise(float peak) {
    const float gain = peak / Peak();
    for (float& sample : samples) sample *= gain;
}

void Recording::TrimSilence() {
    // Drops whole frames, so the channels stay in step, and leaves at least one.
    while (samples.size() > kChannels && std::abs(samples.back()) + std::abs(samples.end()[-2]) < kSilence) {
        samples.resize(samples.size() - kChannels);
    }
}

std::string_view Recording::Bytes() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

float Recording::Peak() const {
    // The sample farthest from zero may be negative: -0.7 and 0.5 give 0.7.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}
