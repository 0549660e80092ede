#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

/// Keeps the results of slow steps under a digest of everything that went into them. Several builds may share one
/// folder at the same time, and it can be deleted whenever none is running.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The file made from `inputs`. If there is none yet, `make` writes it to the path that it is given.
    std::filesystem::path Fetch(const std::string& inputs,
                                const std::function<void(const std::filesystem::path&)>& make) const;

private:
    std::filesystem::path folder;
};
