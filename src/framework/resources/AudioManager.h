#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/ComponentSingleton.h"

/// Plays the music and the sounds of the sound table by name, as far as the player's settings allow.
class AudioManager final : public ComponentSingleton<AudioManager> {
public:
    void Init();

    /// A name that is not loaded plays nothing.
    void PlayUIAudio(std::string_view soundPath) const;

    /// Starts the theme the first time that it is allowed; after that only pauses and resumes it.
    void setBgMusic(bool isOn);
    void PlayBgMusic(std::string_view musicPath);

    /// The clip's asset path; null for a name that is not loaded.
    const std::string* getAudioClip(std::string_view audioName) const;
    float getAudioVolume(std::string_view audioName) const;

    /// Has the device load the clip at a resource path. None without a device or such a clip.
    static std::optional<std::string> LoadClip(std::string_view resourcePath);

private:
    struct Clip {
        std::string assetPath;
        float volume = 1;
    };

    std::map<std::string, Clip, std::less<>> clips;
    bool hasMusic = false;
};

/// The three clicks of the interface.
namespace Click {
inline constexpr std::string_view kClose = "sound_ui_click";
inline constexpr std::string_view kOpen = "sound_ui_click2";
inline constexpr std::string_view kAction = "sound_ui_click3";
}  // namespace Click

/// Short for `AudioManager::Instance().PlayUIAudio(name)`.
void PlaySound(std::string_view name);
