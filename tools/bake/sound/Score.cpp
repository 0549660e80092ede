/*
 * Turns an ABC score into an OGG file by way of MIDI and raw samples. BakeScore asks the cache for
 * the result and hands it a function that runs abc2midi, records the tune, sets its loudness and
 * has sox encode it. Faults in the score are thrown as errors that name it, with the line where
 * that is known.
 */
#include "bake/sound/Score.h"

#include <cstdio>
#include <sstream>

#include <fmt/core.h>

#include "bake/BakeError.h"
#include "bake/Cache.h"
#include "bake/Support.h"
#include "bake/sound/Recording.h"

namespace fs = std::filesystem;

namespace {

constexpr float kMusicPeak = 0.5f;
constexpr float kSoundPeak = 0.6f;

// The first %%peak line decides. A bad number there is an error and does not fall back on the
// standard level.
float PeakOf(const fs::path& score, const std::string& text, float standard) {
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (!line.starts_with("%%peak")) continue;
        float peak = 0;
        if (std::sscanf(line.c_str(), "%%%%peak %f", &peak) == 1 && peak > 0 && peak <= 1) return peak;
        throw BakeError(score, number, "%%peak needs a number above 0 and up to 1");
    }
    return standard;
}

/// abc2midi reports success whatever it finds, so its messages decide.
std::string ToMidi(const fs::path& score, const fs::path& scratch) {
    std::istringstream messages(RunProgram({"abc2midi", score.string(), "-o", scratch.string()}));
    for (std::string message; std::getline(messages, message);) {
        if (!message.starts_with("Error")) continue;
        int line = 0;
        int rest = 0;
        std::sscanf(message.c_str(), "Error in line-char %d-%*d : %n", &line, &rest);
        throw rest > 0 ? BakeError(score, line, message.substr(static_cast<std::size_t>(rest)))
                       : BakeError(score, message);
    }
    if (!fs::exists(scratch)) throw BakeError(score, "holds no tune");
    return ReadFile(scratch);
}

void WriteOgg(const Recording& recording, const fs::path& target) {
    const fs::path raw = target.string() + ".f32";
    WriteFile(raw, recording.Bytes());
    // Raw samples have no header, so sox is told their rate and channels and takes the float
    // format from the ending .f32. With -R the same samples give the same file.
    RunProgram({"sox", "-R", "-r", std::to_string(Recording::kRate), "-c", "2", raw.string(), "-t", "ogg", "-C", "4",
                target.string()});
    fs::remove(raw);
}

}  // namespace

fs::path BakeScore(const fs::path& score, const fs::path& soundFont, const Cache& cache) {
    const std::string text = ReadFile(score);
    const bool loops = score.filename().string().starts_with("music_");
    // The loop flag is part of the key because the same notes give other samples when they loop.
    return cache.Fetch(fmt::format("score {} {} {}", loops, soundFont.string(), text), [&](const fs::path& target) {
        const float peak = PeakOf(score, text, loops ? kMusicPeak : kSoundPeak);
        // The target serves first as the scratch file for the MIDI, which is read back before the
        // OGG replaces it.
        Recording recording(ToMidi(score, target), soundFont);
        if (recording.IsSilent()) throw BakeError(score, "makes no sound");
        // The ring can raise the peak, so it is laid over the beginning before the level is set.
        // Trimming comes last because its threshold is meant for the final loudness; a loop is
        // left alone, since a shorter one would lose the beat.
        if (loops) recording.CloseLoop();
        recording.Normalise(peak);
        if (!loops) recording.TrimSilence();
        WriteOgg(recording, target);
    });
}
