#pragma once

#include "engine/render/DrawList.h"

/// Turns draw lists into pixels. It must outlive every texture that it has drawn.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Real pixels to one screen unit.
    virtual float PixelDensity() const = 0;

    /// Does now what the first drawing of a texture would have to do.
    virtual void Load(const Texture& texture) = 0;

    /// Draws a frame and shows it.
    virtual void Present(const DrawList& frame) = 0;

    /// Draws a frame and returns its pixels.
    virtual Bitmap Capture(const DrawList& frame) = 0;

    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};
