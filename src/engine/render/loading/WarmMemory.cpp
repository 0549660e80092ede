/*
 * Tunes the allocator to hold on to freed memory, and touches some in advance.
 */
#include "engine/render/loading/WarmMemory.h"

#include <string>
#include <vector>

#include <malloc.h>

namespace {

constexpr int kMegabyte = 1 << 20;
constexpr int kLargestKeptBlock = 6 * kMegabyte;
constexpr int kMostKeptAtTheTop = 64 * kMegabyte;
constexpr int kReservedMegabytes = 9;

}  // namespace

void WarmMemory::KeepWhatIsFreed() {
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
    mallopt(M_TRIM_THRESHOLD, kMostKeptAtTheTop);
}

void WarmMemory::Reserve() {
    // All the blocks live at once, so none can reuse another's memory, and filling them makes the
    // system supply it.
    std::vector<std::string> blocks(kReservedMegabytes);
    for (std::string& block : blocks) block.assign(kMegabyte, '.');
}
