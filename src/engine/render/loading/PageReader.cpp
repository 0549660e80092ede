/*
 * Decodes a page's runs into rows of pixels through a buffer that slides along the file. The
 * constructor takes the size, and each ReadRows goes on where the last one ended, so rows come
 * once and in order. Words and pixels alike pass through Take, which refills the buffer when it
 * runs short and fails if the file ends too soon.
 */
#include "engine/render/loading/PageReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "engine/services/Assets.h"

namespace {

constexpr int kLongestSide = 4096;
/// Enough for the longest run.
constexpr std::size_t kBytesAtOnce = 2 * sizeof(Rgba) * kLongestSide;

/// Four at a time, which the compiler turns into one wide store.
void Repeat(std::int32_t pixel, int count, void* target) {
    const std::int32_t four[] = {pixel, pixel, pixel, pixel};
    auto* next = static_cast<char*>(target);
    for (; count >= 4; count -= 4, next += sizeof four) std::memcpy(next, four, sizeof four);
    for (; count > 0; --count, next += sizeof pixel) std::memcpy(next, &pixel, sizeof pixel);
}

}  // namespace

// Members are set in the order of their declaration, so the file and its buffer are ready before
// width and then height take their words.
PageReader::PageReader(const Assets& assets, std::string_view path)
    : path(path), file(assets.Open(path)), width(TakeWord()), height(TakeWord()) {
    Require(width > 0 && width <= kLongestSide && height > 0 && height <= kLongestSide);
}

Bitmap PageReader::ReadRows(int count) {
    Bitmap rows;
    ReadRows(count, rows);
    return rows;
}

void PageReader::ReadRows(int count, Bitmap& rows) {
    rows.width = width;
    rows.height = std::min(count, height - rowsRead);
    rows.pixels.resize(static_cast<std::size_t>(rows.width) * rows.height);
    rowsRead += rows.height;
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < width;) {
            const std::int32_t run = TakeWord();
            // At x 10 in a row of 16, a run may be from -6 to 6. Zero would never advance x, and a
            // longer one would write past the row.
            Require(run != 0 && run >= x - width && run <= width - x);
            if (run > 0) {
                Take(&rows.At(x, y), run * sizeof(Rgba));
            } else {
                Repeat(TakeWord(), -run, &rows.At(x, y));
            }
            x += std::abs(run);
        }
    }
}

std::int32_t PageReader::TakeWord() {
    std::int32_t word = 0;
    Take(&word, sizeof word);
    return word;
}

void PageReader::Take(void* target, std::size_t size) {
    if (size > bytes.size() - taken) ReadAhead();
    Require(size <= bytes.size() - taken);
    std::memcpy(target, bytes.data() + taken, size);
    taken += size;
}

void PageReader::ReadAhead() {
    bytes.erase(0, std::exchange(taken, 0));
    // What is kept is shorter than the request that did not fit, which is at most 16384 bytes for
    // 4096 pixels, so over half the buffer is free for the read.
    const std::size_t kept = bytes.size();
    bytes.resize(kBytesAtOnce);
    file->read(bytes.data() + kept, static_cast<std::streamsize>(kBytesAtOnce - kept));
    bytes.resize(kept + file->gcount());
}

void PageReader::Require(bool isSound) const {
    if (!isSound) Fail("cannot load {}: the picture is damaged", path);
}
