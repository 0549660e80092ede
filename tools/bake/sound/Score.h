#pragma once

#include <filesystem>

class Cache;

/// Renders an ABC score to an OGG file in the cache and returns that file. A score named `music_*` becomes a loop
/// without a seam. The loudest sample is brought to a standard level, or to that of a line such as `%%peak 0.3`.
std::filesystem::path BakeScore(const std::filesystem::path& score, const std::filesystem::path& soundFont,
                                const Cache& cache);
