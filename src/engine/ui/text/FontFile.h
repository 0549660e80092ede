#pragma once

#include <istream>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

/// Reads a font a piece at a time and remembers the small pieces. Mapping the file instead would bring in some 10 MB
/// for the few hundred glyphs in use.
class FontFile {
public:
    explicit FontFile(std::unique_ptr<std::istream> opened);

    std::size_t Size() const { return size; }

    /// Returns how much of `target` it could fill.
    std::size_t Read(std::size_t offset, std::span<char> target);

private:
    std::size_t ReadFromDisk(std::size_t offset, std::span<char> target);
    const std::string& Block(std::size_t number);

    std::unique_ptr<std::istream> file;
    std::size_t size;
    std::unordered_map<std::size_t, std::string> blocks;
};
