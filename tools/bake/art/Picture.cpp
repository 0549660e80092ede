/*
 * Holds an image in memory and converts it: PNG in and out through libpng, and out to the game's
 * own page format. The other methods find, cut, paste and recolour pixels, counting on channels
 * that are premultiplied and so never exceed alpha.
 */
#include "bake/art/Picture.h"

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>

#include <png.h>

namespace {

// libpng's simplified calls return 0 on failure and leave the reason in the image.
void Check(int succeeded, const png_image& image) {
    if (!succeeded) throw std::runtime_error(std::string("PNG: ") + image.message);
}

/// Shorter repeats are quicker to copy along with their neighbours.
constexpr int kShortestRepeat = 8;

// Writes a row as counted runs. A positive count n is followed by n pixels, a negative one by a
// single pixel to be repeated. Three different pixels and then ten equal ones become 3, a, b, c,
// -10, d: six words for thirteen pixels.
void AppendRuns(std::span<const Picture::Pixel> row, std::vector<std::int32_t>& words) {
    const auto wordAt = [row](int x) { return std::bit_cast<std::int32_t>(row[x]); };
    const int width = static_cast<int>(row.size());
    int written = 0;
    const auto copyUpTo = [&](int end) {
        if (written < end) words.push_back(end - written);
        while (written < end) words.push_back(wordAt(written++));
    };
    for (int start = 0, end = 0; start < width; start = end) {
        while (end < width && wordAt(end) == wordAt(start)) ++end;
        // A short repeat is not written yet; it joins the next plain run through `copyUpTo`.
        if (end - start < kShortestRepeat) continue;
        copyUpTo(start);
        words.insert(words.end(), {start - end, wordAt(start)});
        written = end;
    }
    copyUpTo(width);
}

}  // namespace

// The pixels start as zeros, which is fully transparent.
Picture::Picture(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height)) {}

Picture Picture::FromPng(std::string_view png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Check(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
    // Set between the two calls, this makes libpng convert any PNG to four channels of 8 bits.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    Check(png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr), image);
    return picture;
}

std::string Picture::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound; the write lowers `size` to what it really used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    Check(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr), image);
    png.resize(size);
    return png;
}

// Width and height come first, then the rows. No run crosses from one row into the next.
std::string Picture::ToPage() const {
    std::vector<std::int32_t> words{width, height};
    for (int y = 0; y < height; ++y) AppendRuns({&At(0, y), static_cast<std::size_t>(width)}, words);
    return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(std::int32_t)};
}

PixelArea Picture::VisibleArea() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited downwards, so the latest one is the lowest.
            bottom = y;
        }
    }
    // Both edges are inclusive, hence the + 1: a lone pixel at (5, 7) gives an area of 1 by 1.
    return right < 0 ? PixelArea{} : PixelArea{left, top, right - left + 1, bottom - top + 1};
}

Picture Picture::Cut(const PixelArea& area) const {
    Picture part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // With `area.x` at -2, the first three columns all read column 0.
            part.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
        }
    }
    return part;
}

// Overwrites without blending and does not clip, so `other` must fit wholly at this place.
void Picture::Paste(const Picture& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) std::copy_n(&other.At(0, row), other.width, &At(x, y + row));
}

void Picture::TurnGrey() {
    for (Pixel& pixel : pixels) {
        // Also keeps the division below from meeting a zero.
        if (pixel.a == 0) continue;
        // The weights add up to 1000. An opaque pixel of brightness 128 gets a lift of 128 * 127 /
        // 255 = 63 and ends as (159, 149, 140); at 0 or full alpha the lift is 0.
        const int brightness = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
        // Only the middle tones are lifted and warmed, so outlines stay dark and glints white.
        const int lift = brightness * (pixel.a - brightness) / pixel.a;
        pixel.r = static_cast<std::uint8_t>(brightness + lift / 2);
        pixel.g = static_cast<std::uint8_t>(brightness + lift / 3);
        pixel.b = static_cast<std::uint8_t>(brightness + lift / 5);
    }
}
