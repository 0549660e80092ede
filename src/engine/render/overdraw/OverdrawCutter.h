#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

/// Cuts out of a frame what cannot change its picture: the clear parts of sprites, and whatever lies behind solid ones.
/// It goes from front to back over a grid of cells. The result has more triangles and far fewer pixels, which pays
/// when the processor has to do the drawing.
class OverdrawCutter {
public:
    /// The result lasts until the next call.
    DrawList Cut(const DrawList& frame);

private:
    struct Cells;
    class UprightQuad;

    void CutBatch(const Batch& batch, Batch& result);
    bool CutQuad(const UprightQuad& quad, const Batch& batch, Batch& result);
    bool IsHidden(const Rect& area) const;
    void Keep(const Rect& piece);

    Rect screen;
    int columns = 0;
    /// By rows: whether something solid has been met that fills the cell.
    std::vector<char> hidden;
    std::vector<Rect> pieces;
    std::vector<Batch> batches;
};
