#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

class Assets;
struct png_struct_def;
struct png_info_def;

/// Decodes a baked PNG from the top down, so that a whole page need never be held beside the renderer's copy.
class PngReader {
public:
    PngReader(const Assets& assets, std::string_view path);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }

    /// The next rows, or as many as are left.
    Bitmap ReadRows(int count);

private:
    struct Decoder {
        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
        ~Decoder();
    };

    void Guarded(const auto& decode);

    std::string path;
    std::string bytes;
    std::string_view unread;
    Decoder decoder;
    int width = 0;
    int height = 0;
    int rowsRead = 0;
};

std::string ToPng(const Bitmap& bitmap);
