#pragma once

#include <string_view>

/// Plays one looping piece of music and any number of short sounds. Clips are named by their asset path.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Makes a clip ready to play. False when there is no such clip.
    virtual bool Load(std::string_view path) = 0;

    /// Does now what the first playing of each loaded sound would have to do.
    virtual void DecodeSounds() {}

    virtual void PlaySound(std::string_view path, float volume) = 0;

    /// Starts the music from its beginning, looping.
    virtual void PlayMusic(std::string_view path, float volume) = 0;
    virtual void SetMusicPaused(bool paused) = 0;
};
