#pragma once

#include <cstddef>
#include <vector>

#include "bake/art/Picture.h"

constexpr int kPageSize = 2048;

/// A rectangle to be placed; `id` is the caller's own.
struct PageSlot {
    std::size_t id = 0;
    PixelArea area;
};

struct PageLayout {
    int width = 0;
    int height = 0;
    std::vector<PageSlot> slots;
};

/// Lays rectangles out on pages, each no larger than it has to be. What comes from one sheet tends to be drawn
/// together, so a sheet is split only if it overflows a page by itself. No rectangle may be larger than a page.
std::vector<PageLayout> PackPages(std::vector<std::vector<PageSlot>> sheets);

/// Lays rectangles out so that loading one brings little else along: neighbours from a sheet share a page up to the
/// area of a square of `side`, and what is larger has its own.
std::vector<PageLayout> PackSmallPages(const std::vector<std::vector<PageSlot>>& sheets, int side);
