#pragma once

#include <filesystem>

/// Keeps other copies of the game out of a data folder, where they would overwrite each other's saves. The system
/// releases the lock when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws when another copy holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};
