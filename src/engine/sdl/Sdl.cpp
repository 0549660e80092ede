/*
 * Ties SDL's objects and subsystems to C++ lifetimes, so that owning pointers and SdlSubsystem
 * release them.
 */
#include "engine/sdl/Sdl.h"

#include <SDL.h>

#include "engine/core/Error.h"

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void FailWithSdlError(std::string_view what) {
    Fail("cannot {}: {}", what, SDL_GetError());
}

// A failed start is only recorded; the owner must ask IsRunning.
SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts starts per subsystem, so only a successful one may be given back.
    if (running) SDL_QuitSubSystem(flag);
}
