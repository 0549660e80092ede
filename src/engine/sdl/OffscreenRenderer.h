#pragma once

#include <memory>

#include "engine/render/Renderer.h"

class Assets;

/// Draws as the real window does, one pixel to the unit, but needs no display. OpenGL is slow to start, so that waits
/// until a frame is first drawn.
class OffscreenRenderer final : public Renderer {
public:
    OffscreenRenderer(const Assets& assets, Vec2 screenSize);
    ~OffscreenRenderer() override;

    float PixelDensity() const override { return 1; }
    void Load(const Texture& texture) override;
    void Present(const DrawList& frame) override;
    Bitmap Capture(const DrawList& frame) override;
    std::string EncodePng(const Bitmap& bitmap) const override;

    /// Over all frames presented so far.
    std::size_t DrawCalls() const { return drawCalls; }

private:
    struct Context;
    Context& Started();

    const Assets& assets;
    Vec2 screenSize;
    std::size_t drawCalls = 0;
    std::unique_ptr<Context> context;
};
