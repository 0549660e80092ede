#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Coverage;

/// One pixel or vertex colour, with premultiplied alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Pixels in rows from the top left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A picture that triangles are drawn from: a baked page, or pixels that change while the game runs.
/// It costs no video memory until a renderer first draws it.
struct Texture {
    /// The renderer's own copy.
    struct Uploaded {
        virtual ~Uploaded() = default;
    };

    /// The page to load; when empty, `bitmap` holds the pixels.
    std::string assetPath;
    Bitmap bitmap;

    mutable std::unique_ptr<Uploaded> uploaded;
    /// Of a page, once a renderer that has a use for it has seen the pixels.
    mutable std::shared_ptr<const Coverage> coverage;
    /// Set by the renderer, and cleared by whoever wants to know if the texture is still in use.
    mutable bool wasDrawn = false;
    /// The rows of `bitmap` that changed since the renderer last took them; none when the two are equal.
    mutable int firstChangedRow = 0;
    mutable int endChangedRow = 0;

    void MarkChanged(int firstRow, int endRow) {
        const bool clean = firstChangedRow == endChangedRow;
        firstChangedRow = clean ? firstRow : std::min(firstChangedRow, firstRow);
        endChangedRow = clean ? endRow : std::max(endChangedRow, endRow);
    }
};
