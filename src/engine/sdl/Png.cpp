/*
 * Encodes a bitmap in memory with libpng's simplified interface, as four bytes per pixel in the
 * order red, green, blue, alpha.
 */
#include "engine/sdl/Png.h"

#include <png.h>

#include "engine/core/Error.h"

std::string ToPng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    // The largest size the image can need, so one write is enough; the call then replaces size
    // with the bytes used.
    std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = png.size();
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        Fail("cannot encode a picture: {}", static_cast<const char*>(image.message));
    }
    png.resize(size);
    return png;
}
