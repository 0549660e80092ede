#pragma once

struct GlyphImage;

/// The glyph grown by `spread` pixels on all sides, as a pen with a round tip drawn along its outline would leave it:
/// what an outline or a rim is drawn from. It is measured from the glyph's own coverage, which costs a fraction of
/// stroking its outline again.
GlyphImage GrowGlyph(const GlyphImage& fill, float spread);
