/*
 * Loads the clips of the sound table once and then plays them by their name in that table. `Init`
 * enters only clips that the device has taken, so a name that is found also means that there is a
 * device, and the play calls rely on this. The player's volumes serve here as switches, where 0
 * means silence; the loudness passed on is the table's.
 */
#include "framework/resources/AudioManager.h"

#include "config/ConfigDataManager.h"
#include "config/SettingTables.h"
#include "engine/scene/World.h"
#include "engine/services/AudioDevice.h"
#include "framework/modules/PlayerAccount.h"

namespace {

constexpr std::string_view kTheme = "music_main";

/// Never null once a clip has been loaded.
AudioDevice* Device() {
    return World::Current().GetPlatform().audio;
}

}  // namespace

void AudioManager::Init() {
    for (const SoundConfigData* row : Table<SoundConfigDatabase>().FindAll()) {
        // The first row that loads keeps the name. A row that fails leaves it free for a later
        // one.
        if (clips.contains(row->name)) continue;
        if (auto assetPath = LoadClip(row->path)) clips[row->name] = {std::move(*assetPath), row->volume};
    }
}

void AudioManager::PlayUIAudio(std::string_view soundPath) const {
    const std::string* clip = getAudioClip(soundPath);
    if (clip && Seam<PlayerAccount>::Get().AudioVolume() != 0) Device()->PlaySound(*clip, getAudioVolume(soundPath));
}

void AudioManager::setBgMusic(bool isOn) {
    if (hasMusic) {
        Device()->SetMusicPaused(!isOn);
    } else {
        // `PlayBgMusic` may refuse, and then `hasMusic` stays false and the next call tries again.
        PlayBgMusic(kTheme);
    }
}

void AudioManager::PlayBgMusic(std::string_view musicPath) {
    const std::string* clip = getAudioClip(musicPath);
    if (!clip || Seam<PlayerAccount>::Get().BGMVolume() == 0) return;
    Device()->PlayMusic(*clip, getAudioVolume(musicPath));
    hasMusic = true;
}

// Points into the map, whose entries stay in place when others are added.
const std::string* AudioManager::getAudioClip(std::string_view audioName) const {
    const auto found = clips.find(audioName);
    return found != clips.end() ? &found->second.assetPath : nullptr;
}

float AudioManager::getAudioVolume(std::string_view audioName) const {
    const auto found = clips.find(audioName);
    return found != clips.end() ? found->second.volume : 1;
}

// Only loads, without entering the clip in `clips`: "a/b" becomes "a/b.ogg".
std::optional<std::string> AudioManager::LoadClip(std::string_view resourcePath) {
    std::string assetPath = fmt::format("{}.ogg", resourcePath);
    if (!Device() || !Device()->Load(assetPath)) return std::nullopt;
    return assetPath;
}

void PlaySound(std::string_view name) {
    AudioManager::Instance().PlayUIAudio(name);
}
