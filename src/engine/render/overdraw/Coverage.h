#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct Bitmap;

/// A coarse map of where a texture is clear and where it is solid. Its answers err towards `Mixed`.
class Coverage {
public:
    enum class Kind { Clear, Mixed, Solid };
    static constexpr int kBlockSide = 8;

    Coverage(int width, int height);

    /// Takes the texture's next rows: a multiple of `kBlockSide`, except at the end.
    void AddRows(const Bitmap& rows);

    /// Of all that filtering may read when the part between these two corners is drawn.
    Kind Between(Vec2 uv, Vec2 otherUv) const;

private:
    /// The blocks above and to the left of a point that are not wholly clear, and not wholly solid.
    struct Tally {
        std::int32_t inked = 0;
        std::int32_t open = 0;
    };

    const Tally& At(int column, int row) const {
        return tallies[static_cast<std::size_t>(row) * (columns + 1) + column];
    }

    int width;
    int height;
    int columns;
    std::vector<Tally> tallies;
};
