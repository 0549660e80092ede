#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

class Assets;
struct Bitmap;

/// Unpacks a baked page from the top down, so that a whole page need never be held beside the renderer's copy.
///
/// The file is made to unpack about as fast as memory is copied. It is all 32-bit words: the width, the height, and
/// then runs that stay within a row. A run is a count N and N pixels, or -N and one pixel to repeat.
class PageReader {
public:
    PageReader(const Assets& assets, std::string_view path);

    int Width() const { return width; }
    int Height() const { return height; }

    /// The next `count` rows, or as many as are left.
    Bitmap ReadRows(int count);
    /// The same into `rows`, whose memory is used again: fresh memory costs more than the unpacking.
    void ReadRows(int count, Bitmap& rows);

private:
    inline std::int32_t TakeWord();
    inline void Take(void* target, std::size_t size);
    void ReadAhead();
    inline void Require(bool isSound) const;

    std::string path;
    std::unique_ptr<std::istream> file;
    /// The piece of the file that was read last, and how much of it is used up.
    std::string bytes;
    std::size_t taken = 0;
    int width = 0;
    int height = 0;
    int rowsRead = 0;
};
