#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class Resource>
using SdlPtr = std::unique_ptr<Resource, SdlDeleter>;

/// Throws an error that says what could not be done and gives SDL's reason.
[[noreturn]] void FailWithSdlError(std::string_view what);

/// Owns what SDL has just created, or throws if that was nothing.
template <class Resource>
SdlPtr<Resource> Own(Resource* resource, std::string_view what) {
    if (!resource) FailWithSdlError(what);
    return SdlPtr<Resource>(resource);
}

/// Keeps one of SDL's subsystems running, if it could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsRunning() const { return running; }

private:
    std::uint32_t flag;
    bool running;
};
