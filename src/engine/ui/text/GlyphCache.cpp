#include "engine/ui/text/GlyphCache.h"

#include <cmath>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphEdge.h"

namespace {

/// Clear pixels around each glyph, so that filtering never picks up a neighbour.
constexpr int kMargin = 1;
constexpr float kStepsPerPixel = 4;
/// One part in so many of the page is kept free for the next panel's texts, since a second page is slow to make.
constexpr int kReserveParts = 4;

std::uint64_t ToSteps(float pixels) {
    return static_cast<std::uint16_t>(std::lround(pixels * kStepsPerPixel));
}

void RepeatBelow(GlyphImage& image, int rows) {
    if (image.coverage.empty()) return;
    image.height += rows;
    const std::size_t step = static_cast<std::size_t>(rows) * image.width;
    image.coverage.resize(image.coverage.size() + step);
    for (std::size_t i = image.coverage.size(); i-- > step;) {
        image.coverage[i] = std::max(image.coverage[i], image.coverage[i - step]);
    }
}

}  // namespace

const CachedGlyph& GlyphCache::Find(const Font& font, char32_t character, const GlyphPen& pen) {
    const std::uint64_t size = ToSteps(pen.size);
    const std::uint64_t spread = ToSteps(pen.spread);
    const std::uint64_t key = static_cast<std::uint64_t>(font.WrittenIn()) << 63 | std::uint64_t{character} << 40 |
                              size << 24 | spread << 8 | static_cast<std::uint8_t>(pen.drop);
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    if (spread == 0 && pen.drop == 0) return glyphs[key] = Store(font.Rasterise(character, size / kStepsPerPixel));
    GlyphImage image = GrowGlyph(FillOf(font, character, pen), spread / kStepsPerPixel);
    RepeatBelow(image, pen.drop);
    return glyphs[key] = Store(image);
}

// The fill is drawn first if need be, since the text will want it next.
GlyphImage GlyphCache::FillOf(const Font& font, char32_t character, const GlyphPen& pen) {
    const CachedGlyph& fill = Find(font, character, {.size = pen.size});
    GlyphImage image{fill.width, fill.height, fill.left, fill.top};
    if (!fill.page) return image;
    image.coverage.reserve(static_cast<std::size_t>(fill.width) * fill.height);
    for (int y = 0; y < fill.height; ++y) {
        const Rgba* row = &fill.page->bitmap.At(fill.pageLeft, fill.pageTop + y);
        for (int x = 0; x < fill.width; ++x) image.coverage.push_back(row[x].a);
    }
    return image;
}

void GlyphCache::StartFrame() {
    // What a single frame needs must be allowed to stay, or every frame would start afresh.
    const int rowsInUse = pagesInUse == 0 ? 0 : static_cast<int>(pagesInUse - 1) * pageHeight + shelfTop + shelfHeight;
    const int reserve = pageHeight / kReserveParts;
    if (justEmptied) rowsNeeded = rowsInUse;
    justEmptied = rowsInUse > std::max(pageHeight - reserve, rowsNeeded + reserve);
    if (!justEmptied) return;
    glyphs.clear();
    pagesInUse = 0;
    ++generation;
}

void GlyphCache::MakeRoom(int width, int height) {
    if (shelfLeft + width > pageWidth) {
        shelfTop += shelfHeight;
        shelfLeft = shelfHeight = 0;
    }
    if (pagesInUse > 0 && shelfTop + height <= pageHeight) return;
    if (pagesInUse == pages.size()) pages.emplace_back().bitmap = Bitmap(pageWidth, pageHeight);
    ++pagesInUse;
    shelfLeft = shelfTop = shelfHeight = 0;
}

CachedGlyph GlyphCache::Store(const GlyphImage& image) {
    const int width = image.width + 2 * kMargin;
    const int height = image.height + 2 * kMargin;
    if (image.coverage.empty() || width > pageWidth || height > pageHeight) return {};
    MakeRoom(width, height);

    Texture& page = pages[pagesInUse - 1];
    for (int y = 0; y < height; ++y) std::fill_n(&page.bitmap.At(shelfLeft, shelfTop + y), width, Rgba{});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t ink = image.coverage[y * image.width + x];
            page.bitmap.At(shelfLeft + kMargin + x, shelfTop + kMargin + y) = {ink, ink, ink, ink};
        }
    }
    page.MarkChanged(shelfTop, shelfTop + height);

    // The quad takes in half of the margin: enough for a soft edge, too little to blend with what lies beyond.
    const Vec2 fringe(kMargin * 0.5F);
    const Vec2 size(image.width, image.height);
    const Vec2 onPage(shelfLeft + kMargin, shelfTop + kMargin);
    const Vec2 pageSize(pageWidth, pageHeight);
    const Vec2 bottomLeft(image.left, image.top - image.height);
    shelfLeft += width;
    shelfHeight = std::max(shelfHeight, height);
    const Rect area{bottomLeft - fringe, bottomLeft + size + fringe};
    return {&page,
            {area, (onPage - fringe) / pageSize, (onPage + size + fringe) / pageSize},
            shelfLeft - width + kMargin,
            shelfTop + kMargin,
            image.width,
            image.height,
            image.left,
            image.top};
}
