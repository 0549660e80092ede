#pragma once

#include <cstdint>
#include <vector>

struct Bitmap;

/// A coarse map of where a texture is clear and where it is solid. Its answers err towards `Mixed`.
class Coverage {
public:
    enum class Kind { Clear, Mixed, Solid };
    static constexpr int kBlockSide = 8;

    /// A range of columns or of rows of blocks; `end` is past the last.
    struct Blocks {
        int first = 0;
        int end = 0;
    };

    Coverage(int width, int height);

    /// Takes the texture's next rows: a multiple of `kBlockSide`, except at the end.
    void AddRows(const Bitmap& rows);

    /// The blocks that filtering may read when the part between two texture coordinates is drawn.
    Blocks Across(float u, float otherU) const;
    Blocks Down(float v, float otherV) const;

    Kind Of(Blocks across, Blocks down) const {
        const Tally &a = At(across.first, down.first), &b = At(across.end, down.first);
        const Tally &c = At(across.first, down.end), &d = At(across.end, down.end);
        if (a.inked + d.inked == b.inked + c.inked) return Kind::Clear;
        return a.open + d.open == b.open + c.open ? Kind::Solid : Kind::Mixed;
    }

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
