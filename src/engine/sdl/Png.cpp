#include "engine/sdl/Png.h"

#include <SDL_image.h>

#include "engine/services/Assets.h"

SdlPtr<SDL_Surface> LoadPng(const Assets& assets, std::string_view path) {
    const std::string bytes = assets.Read(path);
    const std::string what = "load " + std::string(path);
    auto surface = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), what);
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), what);
}

std::string ToPng(const Bitmap& bitmap) {
    const int pitch = bitmap.width * static_cast<int>(sizeof(Rgba));
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width,
                                                                bitmap.height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
                             "encode a picture");
    std::string png;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &png;
    stream.write = [](SDL_RWops* self, const void* bytes, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) FailWithSdlError("encode a picture");
    return png;
}
