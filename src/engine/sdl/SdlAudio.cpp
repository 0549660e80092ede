/*
 * Keeps the encoded bytes of loaded clips by path and turns them into mixer objects when they are
 * needed. Both playing methods go through Require, which loads a clip on demand and throws when
 * the asset is missing, even on a machine without sound. They check isOpen only afterwards, so a
 * silent device still reads clips but does not decode them. Sounds compete for a fixed number of
 * mixer channels, while music has a stream of its own.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/services/Assets.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kSoundsAtOnce = 32;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
/// A larger file is taken for music.
constexpr std::size_t kLargestSoundBytes = 200'000;

// The cast drops the fraction: with SDL's maximum of 128, a volume of 0.5 gives 64 and 0.999 gives
// 127.
int MixerVolume(float volume) {
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

/// A sound is decoded whole, at the latest when it is first played; music is decoded from `bytes` as it plays.
struct SdlAudio::Clip {
    // The music stream reads from this string while it plays, so the string must not change. It is
    // declared first and therefore destroyed last, after the music.
    std::string bytes;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};

    SDL_RWops* Open() const { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

    void DecodeSound() {
        // SDL_TRUE has the mixer close the stream. A failed decode leaves the pointer null, so the
        // next call tries again.
        if (!sound) sound.reset(Mix_LoadWAV_RW(Open(), SDL_TRUE));
    }
};

SdlAudio::SdlAudio(const Assets& assets)
    : assets(assets),
      audio(SDL_INIT_AUDIO),
      isOpen(audio.IsRunning() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
    if (isOpen) {
        Mix_AllocateChannels(kSoundsAtOnce);
    } else {
        Log::Warning(fmt::format("playing in silence: {}", SDL_GetError()));
    }
}

SdlAudio::~SdlAudio() {
    // Chunks and music must be freed while the mixer is still open.
    clips.clear();
    if (isOpen) Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudio::Load(std::string_view path) {
    if (clips.contains(path)) return true;
    std::optional<std::string> bytes = assets.TryRead(path);
    if (bytes) clips.emplace(path, std::make_unique<Clip>(Clip{std::move(*bytes)}));
    return bytes.has_value();
}

void SdlAudio::DecodeSounds() {
    if (!isOpen) return;
    for (const auto& [path, clip] : clips) {
        if (clip->bytes.size() <= kLargestSoundBytes) clip->DecodeSound();
    }
}

void SdlAudio::PlaySound(std::string_view path, float volume) {
    Clip& clip = Require(path);
    if (!isOpen) return;
    clip.DecodeSound();
    if (!clip.sound) FailWithSdlError(fmt::format("play {}", path));
    const int channel = Mix_GroupAvailable(kAnyChannel);
    // With every channel busy the new sound is dropped, and none that is playing gets cut off.
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, clip.sound.get(), 0);
}

void SdlAudio::PlayMusic(std::string_view path, float volume) {
    Clip& clip = Require(path);
    if (!isOpen) return;
    if (!clip.music) clip.music.reset(Mix_LoadMUS_RW(clip.Open(), SDL_TRUE));
    if (!clip.music) FailWithSdlError(fmt::format("play {}", path));
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(clip.music.get(), kForever);
}

void SdlAudio::SetMusicPaused(bool paused) {
    if (!isOpen) return;
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

SdlAudio::Clip& SdlAudio::Require(std::string_view path) {
    if (!Load(path)) Fail("the sound {} is missing", path);
    return *clips.find(path)->second;
}
