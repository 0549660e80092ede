#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/overdraw/OverdrawCutter.h"
#include "engine/sdl/ScreenFit.h"
#include "engine/sdl/Sdl.h"

class Assets;
struct SDL_Rect;

/// Draws into an SDL window through OpenGL, with bars where the window's shape differs from the screen's.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Window& window, const Assets& assets);
    ~SdlRenderer() override;

    float PixelDensity() const override;
    void Load(const Texture& texture) override;
    void Present(const DrawList& frame) override;
    Bitmap Capture(const DrawList& frame) override;
    std::string EncodePng(const Bitmap& bitmap) const override;

    /// Draws a frame without showing it, and waits until the graphics driver has done the work.
    void DrawAndFinish(const DrawList& frame);

private:
    ScreenFit Fit() const;
    bool Oversamples() const;
    SDL_Rect DrawInWindow(const DrawList& frame);
    void Clear(Rgba colour);
    void DrawBars(const SDL_Rect& area);
    void DrawOversampled(const DrawList& frame, const SDL_Rect& area);
    void DrawBatches(const DrawList& frame, Vec2 pixels);
    void DrawBatch(const Batch& batch, Vec2 scale);
    SDL_Texture* Upload(const Texture& texture);
    SdlPtr<SDL_Texture> LoadPage(const Texture& texture);
    SdlPtr<SDL_Texture> CreateTexture(int access, int width, int height);

    const Assets& assets;
    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> oversampled;
    OverdrawCutter cutter;
    /// The rows of a page on their way to the texture, kept from page to page.
    Bitmap pageRows;
    bool hasGraphicsCard = true;
};
