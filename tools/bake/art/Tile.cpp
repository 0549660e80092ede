/*
 * Renders one sprite at one density, trims its clear margin and keeps the result as a file in the
 * cache. The constructor fixes the box size in pixels and asks the cache for the tile, handing it
 * a function that renders, trims, pads and writes one. It then reads the kept area back from the
 * file, so that a tile just made and one made earlier take the same path. The pixels themselves
 * are not held in memory: PaddedPicture decodes them from that file when they are wanted.
 */
#include "bake/art/Tile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "bake/BakeError.h"
#include "bake/Cache.h"
#include "bake/Support.h"
#include "bake/art/PagePacker.h"

namespace {

[[noreturn]] void Fail(const SpriteSource& sprite, const std::string& what) {
    throw BakeError(sprite.file, sprite.line, fmt::format("sprite '{}' {}", sprite.name, what));
}

// Rounds to whole pixels, with at least 1 so that a thin sprite still has a picture: 10.3 units at
// density 2 are 20.6 and become 21. The limit leaves room for the padding on both sides of the
// page.
int ToPixels(const SpriteSource& sprite, float units, float density) {
    constexpr int kLargest = kPageSize - 2 * Tile::kPadding;
    const float pixels = std::max(1.0f, std::round(units * density));
    if (pixels > kLargest) {
        Fail(sprite, fmt::format("measures {} pixels and a page holds {}: split it or lower its data-density", pixels,
                                 kLargest));
    }
    return static_cast<int>(pixels);
}

Picture Render(const SpriteSource& sprite, int width, int height) {
    // Cairo draws straight into this picture's memory, so the picture has to outlive the surface.
    // The row length of width * 4 counts on four bytes a pixel and no gap between rows.
    Picture picture(width, height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(&picture.At(0, 0).r, CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!svg || !rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) {
        Fail(sprite, fmt::format("cannot be rendered: {}", error->message));
    }
    // Finishes any pending drawing before the loop below touches the pixels behind Cairo's back.
    cairo_surface_flush(surface.get());

    // Cairo stores blue first.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) std::swap(picture.At(x, y).r, picture.At(x, y).b);
    }
    return picture;
}

/// Drops the clear margin but for one pixel, which keeps the edges smooth when the sprite is turned. A nine-slice
/// stays whole, because its borders are measured from the box.
PixelArea AreaToKeep(const SpriteSource& sprite, const Picture& picture) {
    const PixelArea visible = picture.VisibleArea();
    if (visible.width == 0) Fail(sprite, "draws nothing inside its data-box");
    if (std::ranges::max(sprite.border) > 0) return {0, 0, picture.Width(), picture.Height()};
    // Both ends are held inside the picture. In one 10 wide, shapes from x 3 with width 4 keep x 2
    // to 8, so 6 columns; shapes that start at x 0 stay there.
    const int left = std::max(visible.x - 1, 0);
    const int top = std::max(visible.y - 1, 0);
    return {left, top, std::min(visible.x + visible.width + 1, picture.Width()) - left,
            std::min(visible.y + visible.height + 1, picture.Height()) - top};
}

}  // namespace

// A cached tile is one line giving the kept area, followed by a PNG.
Tile::Tile(const SpriteSource& sprite, float density, const Cache& cache)
    : boxWidth(ToPixels(sprite, sprite.box[2], density)), boxHeight(ToPixels(sprite, sprite.box[3], density)) {
    // The key holds the density and the whole SVG text, so a change to either asks for another
    // tile.
    file = cache.Fetch(fmt::format("tile {} {}", density, sprite.svg), [&](const std::filesystem::path& target) {
        const Picture picture = Render(sprite, boxWidth, boxHeight);
        const auto [x, y, width, height] = AreaToKeep(sprite, picture);
        const Picture padded = picture.Cut({x - kPadding, y - kPadding, width + 2 * kPadding, height + 2 * kPadding});
        // The first line records the area without its padding, in pixels of the whole box.
        WriteFile(target, fmt::format("{} {} {} {}\n", x, y, width, height) + padded.ToPng());
    });
    std::ifstream in(file, std::ios::binary);
    if (!(in >> kept.x >> kept.y >> kept.width >> kept.height)) throw BakeError(file, "is damaged; delete it");
}

Picture Tile::PaddedPicture() const {
    // The first line break ends the numbers, and everything after it is the PNG. Later bytes of
    // the same value belong to the image, so only the first one counts.
    const std::string bytes = ReadFile(file);
    return Picture::FromPng(std::string_view(bytes).substr(bytes.find('\n') + 1));
}
