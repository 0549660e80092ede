#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels with premultiplied alpha, top row first.
class Picture {
public:
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    Picture(int width, int height);
    static Picture FromPng(std::string_view png);

    /// The channels are stored as they are, still premultiplied.
    std::string ToPng() const;

    /// The runs of pixels that the game's `PageReader` unpacks.
    std::string ToPage() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest area that holds everything visible; its width is 0 if nothing is.
    PixelArea VisibleArea() const;

    /// Parts of `area` beyond the picture repeat its edge.
    Picture Cut(const PixelArea& area) const;

    void Paste(const Picture& other, int x, int y);
    void TurnGrey();

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
};
