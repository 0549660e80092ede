#include "engine/sdl/Png.h"

#include <csetjmp>

#include <png.h>

#include "engine/core/Error.h"
#include "engine/services/Assets.h"

namespace {

void TakeBytes(png_structp png, png_bytep target, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size()) png_error(png, "the file ends too soon");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(target), count));
}

}  // namespace

PngReader::Decoder::~Decoder() {
    png_destroy_read_struct(&png, &info, nullptr);
}

// The library reports an error by jumping back here, so `decode` must hold nothing that needs destroying.
void PngReader::Guarded(const auto& decode) {
    if (setjmp(png_jmpbuf(decoder.png))) Fail("cannot load {}: the picture is damaged", path);
    decode();
}

PngReader::PngReader(const Assets& assets, std::string_view path)
    : path(path), bytes(assets.Read(path)), unread(bytes) {
    decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    decoder.info = png_create_info_struct(decoder.png);
    if (!decoder.info) Fail("cannot load {}: out of memory", path);
    png_set_read_fn(decoder.png, &unread, TakeBytes);
    Guarded([this] { png_read_info(decoder.png, decoder.info); });
    if (png_get_color_type(decoder.png, decoder.info) != PNG_COLOR_TYPE_RGBA ||
        png_get_bit_depth(decoder.png, decoder.info) != 8) {
        Fail("cannot load {}: it is not a baked picture", path);
    }
    width = static_cast<int>(png_get_image_width(decoder.png, decoder.info));
    height = static_cast<int>(png_get_image_height(decoder.png, decoder.info));
}

Bitmap PngReader::ReadRows(int count) {
    Bitmap rows(width, std::min(count, height - rowsRead));
    Guarded([&] {
        for (int y = 0; y < rows.height; ++y) png_read_row(decoder.png, &rows.At(0, y).r, nullptr);
    });
    rowsRead += rows.height;
    return rows;
}

std::string ToPng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = png.size();
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        Fail("cannot encode a picture: {}", static_cast<const char*>(image.message));
    }
    png.resize(size);
    return png;
}
