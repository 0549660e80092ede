#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct BakeOptions {
    std::filesystem::path sources;
    std::filesystem::path output;
    std::filesystem::path cache;
    std::filesystem::path font;
    std::filesystem::path soundFont;
};

/// Brings the output folder up to date with the sources: sheets become atlas pages, scores become sound files and
/// the rest is copied. Returns one message for each fault found.
std::vector<std::string> Bake(const BakeOptions& options);
