#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// A fault in a source file, worded as a compiler would so that editors can jump to it.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what) {}
    BakeError(const std::filesystem::path& file, int line, const std::string& what)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}
};
