#pragma once

#include <string>
#include <string_view>

#include "engine/services/AudioDevice.h"
#include "playtest/Playtest.h"

/// An audio device that notes what it is asked to play.
struct Speaker : AudioDevice {
    bool Load(std::string_view /*path*/) override { return true; }
    void PlaySound(std::string_view path, float /*volume*/) override {
        ++sounds;
        heard += std::string(path) + ' ';
    }
    void PlayMusic(std::string_view /*path*/, float /*volume*/) override { musicPlays = true; }
    void SetMusicPaused(bool paused) override { musicPlays = !paused; }

    int sounds = 0;
    /// The sounds played, each followed by a space.
    std::string heard;
    bool musicPlays = false;
};

/// A base for a test of the whole game that listens to it, so that the speaker outlives the game.
struct WithSpeaker {
    Speaker speaker;

    PlaytestOptions Listening() {
        PlaytestOptions options;
        options.audio = &speaker;
        return options;
    }
};
