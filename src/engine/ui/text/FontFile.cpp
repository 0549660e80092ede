/*
 * Serves reads of a stream from cached blocks of `kBlockBytes`, and passes larger requests
 * straight to the disk. `Read` joins neighbouring blocks: 100 bytes at offset 1000 take 24 from
 * block 0 and 76 from block 1.
 */
#include "engine/ui/text/FontFile.h"

namespace {

constexpr std::size_t kBlockBytes = 1024;

}  // namespace

FontFile::FontFile(std::unique_ptr<std::istream> opened)
    : file(std::move(opened)), size(file->seekg(0, std::ios::end).tellg()) {}

std::size_t FontFile::Read(std::size_t offset, std::span<char> target) {
    // So much is a whole table, which FreeType keeps by itself.
    if (target.size() > kBlockBytes) return ReadFromDisk(offset, target);
    std::size_t filled = 0;
    while (filled < target.size()) {
        const std::string& block = Block((offset + filled) / kBlockBytes);
        const std::size_t start = (offset + filled) % kBlockBytes;
        // Only a block at or past the end of the file is short, so nothing follows it.
        if (start >= block.size()) break;
        filled += block.copy(target.data() + filled, target.size() - filled, start);
    }
    return filled;
}

std::size_t FontFile::ReadFromDisk(std::size_t offset, std::span<char> target) {
    // A read that hit the end leaves the stream failed, and later reads would fail too without
    // this.
    file->clear();
    return file->seekg(static_cast<std::streamoff>(offset)).read(target.data(), std::ssize(target)).gcount();
}

const std::string& FontFile::Block(std::size_t number) {
    const auto [entry, isNew] = blocks.try_emplace(number, kBlockBytes, '\0');
    std::string& block = entry->second;
    if (isNew) block.resize(ReadFromDisk(number * kBlockBytes, block));
    return block;
}
