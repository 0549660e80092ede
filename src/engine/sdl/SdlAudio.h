#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/sdl/Sdl.h"
#include "engine/services/AudioDevice.h"

class Assets;

/// Plays OGG clips through SDL's mixer. On a machine without sound it accepts every call and stays silent.
class SdlAudio final : public AudioDevice {
public:
    explicit SdlAudio(const Assets& assets);
    ~SdlAudio() override;

    bool Load(std::string_view path) override;
    void DecodeSounds() override;
    void PlaySound(std::string_view path, float volume) override;
    void PlayMusic(std::string_view path, float volume) override;
    void SetMusicPaused(bool paused) override;

private:
    struct Clip;
    Clip& Require(std::string_view path);

    const Assets& assets;
    SdlSubsystem audio;
    bool isOpen;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
};
