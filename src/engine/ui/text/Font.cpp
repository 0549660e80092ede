/*
 * Opens one face of a font collection through FreeType and answers for its characters: whether
 * there is a glyph, how far it moves the pen, and its coverage at a given size. FreeType pulls
 * bytes on demand through `ReadPiece`, which passes each request to the `FontFile` behind the
 * stream. All lookups share the one open face. `Advance` works in unscaled font units, while
 * `Rasterise` sets the size anew on every call, so neither depends on what ran before it.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/core/Error.h"
#include "engine/services/Assets.h"
#include "engine/ui/text/FontFile.h"

namespace {

constexpr std::string_view kFontFile = "fonts/NotoSansCJK-Bold.ttc";
constexpr FT_Long kSimplifiedFace = 2;
constexpr FT_Long kTraditionalFace = 3;

void Check(FT_Error error) {
    if (error != 0) Fail("{}: font error {}", kFontFile, error);
}

FT_F26Dot6 ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

/// A count of 0 only asks to seek, and 0 then means success.
unsigned long ReadPiece(FT_Stream stream, unsigned long offset, unsigned char* target, unsigned long count) {
    if (count == 0) return offset > stream->size ? 1 : 0;
    return static_cast<FontFile*>(stream->descriptor.pointer)->Read(offset, {reinterpret_cast<char*>(target), count});
}

GlyphImage ToImage(const FT_GlyphSlotRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.bitmap_left,
                     glyph.bitmap_top};
    for (int y = 0; y < image.height; ++y) {
        // The pitch is the step in bytes from row to row and may exceed the width, so rows are
        // copied one by one to drop the padding.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

}  // namespace

struct Font::Handles {
    std::unique_ptr<FontFile> file;
    FT_StreamRec stream{};
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also closes the face, which still refers to the stream. This body runs
    // before the members are destroyed, so the stream and its file are still there.
    ~Handles() { FT_Done_FreeType(library); }
};

Font::Font(const Assets& assets, Script script) : script(script), handles(std::make_unique<Handles>()) {
    handles->file = std::make_unique<FontFile>(assets.Open(kFontFile));
    handles->stream.size = handles->file->Size();
    handles->stream.descriptor.pointer = handles->file.get();
    handles->stream.read = ReadPiece;
    const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = &handles->stream};
    const FT_Long face = script == Script::Traditional ? kTraditionalFace : kSimplifiedFace;
    Check(FT_Init_FreeType(&handles->library));
    Check(FT_Open_Face(handles->library, &source, face, &handles->face));
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(handles->face, character) != 0;
}

float Font::Advance(char32_t character) const {
    if (const auto known = advances.find(character); known != advances.end()) return known->second;
    FT_Fixed advance = 0;
    Check(FT_Get_Advance(handles->face, FT_Get_Char_Index(handles->face, character), FT_LOAD_NO_SCALE, &advance));
    // Unscaled advances are in font units: 500 units in an em of 1000 gives 0.5. Being free of the
    // pixel size, one entry serves every size.
    return advances[character] = static_cast<float>(advance) / handles->face->units_per_EM;
}

GlyphImage Font::Rasterise(char32_t character, float pixelSize) const {
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels; the width of 0
    // means the same as the height.
    Check(FT_Set_Char_Size(handles->face, 0, ToSixtyFourths(std::max(pixelSize, 1.0F)), 72, 72));
    Check(FT_Load_Char(handles->face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING));
    if (handles->face->glyph->outline.n_points == 0) return {};
    Check(FT_Render_Glyph(handles->face->glyph, FT_RENDER_MODE_NORMAL));
    return ToImage(*handles->face->glyph);
}
