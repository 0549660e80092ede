#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

/// The folder of baked assets. It touches only the files that have changed, and remembers which ones belong there.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path folder);

    void Copy(const std::filesystem::path& source, const std::filesystem::path& name);
    void Write(const std::filesystem::path& name, const std::string& bytes);

    /// Deletes whatever an earlier bake left that this one has not produced.
    void RemoveStale();

private:
    std::filesystem::path Claim(const std::filesystem::path& name);

    std::filesystem::path folder;
    std::mutex mutex;
    std::set<std::filesystem::path> produced;
};
