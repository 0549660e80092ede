#pragma once

#include <string>

#include "engine/sdl/Sdl.h"
#include "engine/sdl/SdlRenderer.h"

class World;
union SDL_Event;

/// The game's window on a desktop, and the loop that runs a world in it.
class Window {
public:
    /// Opens as tall as the desktop allows. Throws when there is no display.
    Window(const Assets& assets, const std::string& title, std::string_view iconPath);

    Renderer& GetRenderer() { return renderer; }

    /// Runs frames in real time until the game, the player or a signal ends them, and then has the world quit.
    void Run(World& world);

private:
    ScreenFit Fit() const;
    void Handle(const SDL_Event& event, World& world);
    void FollowWindow(World& world);
    bool IsMinimised() const;

    SdlSubsystem video;
    SdlPtr<SDL_Window> window;
    SdlRenderer renderer;
    bool inBackground = false;
    bool paused = false;
};
