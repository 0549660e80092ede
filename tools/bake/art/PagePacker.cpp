/*
 * Packs rectangles with stb_rect_pack by trial: a layout is computed afresh for each attempt and
 * kept only if everything fitted. `PackPages` fills pages sheet by sheet and then narrows them.
 * `PackSmallPages` first cuts each sheet into shares and lets `PackPages` lay out every share
 * alone.
 */
#include "bake/art/PagePacker.h"

#include <algorithm>
#include <functional>

#include <stb_rect_pack.h>

namespace {

constexpr int kWidthStep = 128;

/// Places what fits on a page of at most `width`, and crops the page to it.
PageLayout Fill(const std::vector<PageSlot>& slots, int width, std::vector<PageSlot>* leftOver = nullptr) {
    std::vector<stbrp_rect> rectangles(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        rectangles[i].w = slots[i].area.width;
        rectangles[i].h = slots[i].area.height;
    }
    stbrp_context context;
    // With fewer nodes than the page has columns, stb_rect_pack would round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&context, width, kPageSize, nodes.data(), width);
    stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()));

    PageLayout page;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const stbrp_rect& placed = rectangles[i];
        // Without `leftOver`, what does not fit is simply missing from the result, so callers
        // compare the number of slots.
        if (placed.was_packed) {
            page.slots.push_back({slots[i].id, {placed.x, placed.y, placed.w, placed.h}});
            page.width = std::max(page.width, placed.x + placed.w);
            page.height = std::max(page.height, placed.y + placed.h);
        } else if (leftOver) {
            leftOver->push_back(slots[i]);
        }
    }
    return page;
}

// Repacks the page together with the whole sheet. If even one rectangle finds no room, the page
// stays as it was.
bool TryToAdd(PageLayout& page, const std::vector<PageSlot>& sheet) {
    std::vector<PageSlot> both = page.slots;
    both.insert(both.end(), sheet.begin(), sheet.end());
    PageLayout fuller = Fill(both, kPageSize);
    if (fuller.slots.size() < both.size()) return false;
    page = std::move(fuller);
    return true;
}

// Tries widths of 1920, 1792 and so on until something no longer fits. A narrower page may grow
// taller, so it is taken only if its area is smaller.
void Shrink(PageLayout& page) {
    for (int width = kPageSize - kWidthStep; width > 0; width -= kWidthStep) {
        PageLayout narrower = Fill(page.slots, width);
        if (narrower.slots.size() < page.slots.size()) return;
        if (narrower.width * narrower.height < page.width * page.height) page = std::move(narrower);
    }
}

long TotalArea(const std::vector<PageSlot>& slots) {
    long area = 0;
    for (const PageSlot& slot : slots) area += slot.area.width * slot.area.height;
    return area;
}

}  // namespace

std::vector<PageLayout> PackPages(std::vector<std::vector<PageSlot>> sheets) {
    // Large sheets go first, while small ones can still fill gaps. The stable sort keeps equal
    // ones in their given order.
    std::ranges::stable_sort(sheets, std::greater{}, TotalArea);
    std::vector<PageLayout> pages;
    for (std::vector<PageSlot>& sheet : sheets) {
        // The search stops at the first page that takes the sheet, which `TryToAdd` has then
        // already changed. Otherwise a new page takes what it can and the remainder goes round
        // again. This ends because no rectangle is larger than a page.
        while (!sheet.empty() && std::ranges::none_of(pages, [&](PageLayout& page) { return TryToAdd(page, sheet); })) {
            std::vector<PageSlot> leftOver;
            pages.push_back(Fill(sheet, kPageSize, &leftOver));
            sheet = std::move(leftOver);
        }
    }
    for (PageLayout& page : pages) Shrink(page);
    return pages;
}

std::vector<PageLayout> PackSmallPages(const std::vector<std::vector<PageSlot>>& sheets, int side) {
    std::vector<PageLayout> pages;
    for (const std::vector<PageSlot>& sheet : sheets) {
        std::vector<std::vector<PageSlot>> shares(1);
        for (const PageSlot& slot : sheet) {
            // With a side of 256 a share holds 65536 pixels: slots of 40000 and 20000 share, and a
            // third of 10000 starts the next. If the very first slot is too large, an empty share
            // stays behind, for which `PackPages` makes no page.
            if (TotalArea(shares.back()) + TotalArea({slot}) > long{side} * side) shares.emplace_back();
            shares.back().push_back(slot);
        }
        for (const std::vector<PageSlot>& share : shares) std::ranges::move(PackPages({share}), back_inserter(pages));
    }
    return pages;
}
