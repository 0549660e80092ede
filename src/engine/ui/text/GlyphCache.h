#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/render/SpriteQuads.h"
#include "engine/render/Texture.h"

class Font;
struct GlyphImage;

/// A glyph's place on a page of the cache. One that leaves no ink, such as a space, has no page.
struct CachedGlyph {
    const Texture* page = nullptr;
    /// In pixels from the pen, y up.
    SpriteQuad quad;
    /// Where its coverage lies on the page, so that its outlines can be grown from it.
    int pageLeft = 0;
    int pageTop = 0;
    int width = 0;
    int height = 0;
    /// From the pen to its top left pixel, y up.
    int left = 0;
    int top = 0;
};

/// One way of drawing glyphs, in pixels. A pen that spreads or drops the ink draws an outline, which is grown from the
/// glyph drawn with the plain pen of its size.
struct GlyphPen {
    float size = 0;
    /// How far the ink is grown on all sides.
    float spread = 0;
    /// How far below itself it is repeated.
    int drop = 0;
};

/// Keeps the glyphs that have been drawn, white, on shared pages. When its page is nearly full it starts afresh
/// between two frames, so that only what is still shown comes back. If it fills up within a frame, it takes another.
class GlyphCache {
public:
    GlyphCache(int pageWidth, int pageHeight) : pageWidth(pageWidth), pageHeight(pageHeight) {}

    const CachedGlyph& Find(const Font& font, char32_t character, const GlyphPen& pen);

    /// Call before the first glyph of each frame.
    void StartFrame();

    /// Changes whenever the glyphs handed out so far become invalid.
    int Generation() const { return generation; }

private:
    GlyphImage FillOf(const Font& font, char32_t character, const GlyphPen& pen);
    CachedGlyph Store(const GlyphImage& image);
    void MakeRoom(int width, int height);

    int pageWidth;
    int pageHeight;
    std::deque<Texture> pages;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs;
    int generation = 0;
    std::size_t pagesInUse = 0;
    int rowsNeeded = 0;
    bool justEmptied = false;
    int shelfLeft = 0;
    int shelfTop = 0;
    int shelfHeight = 0;
};
