/*
 * Opens the desktop window, starts video before it and runs the world's main loop. Each turn
 * handles the waiting events, brings the world in line with the window's shape and visibility,
 * steps it by the time that has passed, draws, and sleeps until the next frame is due. Signals
 * only set a flag that the loop checks, so they end the game by the same path as a quit request.
 */
#include "engine/sdl/Window.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/loading/PageReader.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlInput.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

/// What the title bar and frame may take of the desktop's height.
constexpr int kDecorationHeight = 66;
constexpr int kSmallestWidth = 225;
constexpr int kSmallestHeight = 400;

volatile std::sig_atomic_t signalled = 0;

SdlSubsystem StartVideo() {
    // Left to itself, SDL falls back on a driver that shows nothing and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A handler may do very little safely, so it only sets the flag.
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = 1; });
    return SdlSubsystem(SDL_INIT_VIDEO);
}

SdlPtr<SDL_Window> Open(const SdlSubsystem& video, const std::string& title) {
    if (!video.IsRunning()) Fail("there is no display to show the game on; start it from a desktop");
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) FailWithSdlError("measure the desktop");
    // A usable height of 1080 leaves 1014 for the content, so the title bar stays on the desktop.
    const float scale = ScreenFit::In(Vec2(desktop.w, desktop.h - kDecorationHeight)).scale;
    return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::lround(World::kScreenWidth * scale)),
                                static_cast<int>(std::lround(World::kMinScreenHeight * scale)),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "open a window");
}

void SetIcon(SDL_Window& window, PageReader page) {
    // The surface borrows these pixels without copying them, so the bitmap is declared first and
    // outlives it. SDL makes its own copy for the window, and both can go on return.
    Bitmap icon = page.ReadRows(page.Height());
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                               icon.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
            "set the window's icon");
    SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace

Window::Window(const Assets& assets, const std::string& title, std::string_view iconPath)
    : video(StartVideo()), window(Open(video, title)), renderer(*window, assets) {
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
    Attempt([&] { SetIcon(*window, PageReader(assets, iconPath)); });
}

void Window::Run(World& world) {
    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point nextFrame = lastFrame;
    while (!world.IsQuitRequested() && !signalled) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, world);
        FollowWindow(world);

        const SteadyClock::time_point now = SteadyClock::now();
        if (!paused) {
            // Receives the real seconds since the previous turn, not the nominal frame length.
            world.Step(std::chrono::duration<float>(now - lastFrame).count());
            if (!IsMinimised()) Attempt([&] { renderer.Present(world.Draw()); });
        }
        // Also updated while paused, so the first step after a pause does not cover the whole
        // pause.
        lastFrame = now;

        // A late frame is not made up for.
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) / world.settings.framesPerSecond;
        // At 60 frames per second a period is about 16.7 ms. After a frame of 30 ms the due time
        // has passed, so the next starts at once and the schedule continues from there.
        nextFrame = std::max(nextFrame + period, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    world.Quit();
}

ScreenFit Window::Fit() const {
    int width = 0;
    int height = 0;
    // Measured in window units, as mouse positions are. The renderer's own fit uses output pixels,
    // which can differ on a high-density display.
    SDL_GetWindowSize(window.get(), &width, &height);
    return ScreenFit::In(Vec2(width, height));
}

void Window::Handle(const SDL_Event& event, World& world) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: world.RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: inBackground = true; break;
        case SDL_APP_DIDENTERFOREGROUND: inBackground = false; break;
        default:
            if (std::optional<InputEvent> input = ToInputEvent(event, Fit())) world.GetInput().Post(std::move(*input));
    }
}

void Window::FollowWindow(World& world) {
    if (const Vec2 size = Fit().screenSize; size != world.ScreenSize()) world.SetScreenHeight(size.y);

    if (world.settings.keepScreenAwake && !IsMinimised()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }

    // The runInBackground setting applies to a minimised window only; an application sent to the
    // background by the system pauses regardless.
    const bool shouldPause = inBackground || (IsMinimised() && !world.settings.runInBackground);
    // The exchange stores the new state and compares the old one, so the world is told only of
    // changes.
    if (std::exchange(paused, shouldPause) != shouldPause) world.SetPaused(paused);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}
