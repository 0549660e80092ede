/*
 * Renders through SDL's offscreen video driver into a window that is never seen. The first Load,
 * Present or Capture goes through Started, which sets the hints and builds the Context; later
 * calls reuse it. Encoding a PNG needs no context.
 */
#include "engine/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include "engine/sdl/Png.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

SdlPtr<SDL_Window> OpenUnseenWindow(const SdlSubsystem& video, Vec2 size) {
    // Checked first, so that the message carries the error of the failed start and not that of a
    // later call.
    if (!video.IsRunning()) FailWithSdlError("draw without a display");
    return Own(SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_OPENGL),
               "draw without a display");
}

}  // namespace

struct OffscreenRenderer::Context {
    Context(const Assets& assets, Vec2 size) : window(OpenUnseenWindow(video, size)), renderer(*window, assets) {}

    // Members start in this order and are destroyed in reverse: the window needs running video,
    // and the renderer needs the window.
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window> window;
    SdlRenderer renderer;
};

OffscreenRenderer::OffscreenRenderer(const Assets& assets, Vec2 screenSize) : assets(assets), screenSize(screenSize) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Load(const Texture& texture) {
    Started().renderer.Load(texture);
}

void OffscreenRenderer::Present(const DrawList& frame) {
    // Nothing is ever shown, so work that nobody waits for would pile up in the driver.
    Started().renderer.DrawAndFinish(frame);
    drawCalls += frame.batches.size();
}

Bitmap OffscreenRenderer::Capture(const DrawList& frame) {
    return Started().renderer.Capture(frame);
}

std::string OffscreenRenderer::EncodePng(const Bitmap& bitmap) const {
    return ToPng(bitmap);
}

OffscreenRenderer::Context& OffscreenRenderer::Started() {
    if (!context) {
        // Must come before the Context starts video, which is when SDL picks its driver. The
        // override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads SDL's events here, so Ctrl+C must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // If this throws, the context stays null and the next call tries again.
        context = std::make_unique<Context>(assets, screenSize);
    }
    return *context;
}
