/*
 * Places relative names in the data folder and empties folders of their files.
 */
#include "framework/save/FileUtils.h"

#include <vector>

#include "engine/scene/World.h"

namespace fs = std::filesystem;

fs::path FileUtils::GetWritePath(std::string_view path) const {
    // The root is stripped because joining an absolute path would replace the data folder.
    return World::Current().DataFolder() / fs::path(path).relative_path();
}

fs::path FileUtils::GetResPath(std::string_view path) const {
    return GetWritePath("Resources") / fs::path(path).relative_path();
}

bool FileUtils::DeleteAllFile(const fs::path& fullPath) const {
    if (!fs::is_directory(fullPath)) return false;
    // Collected first, so that nothing is removed while the iterator walks the tree. Folders and
    // ".meta" files stay.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fullPath)) {
        if (!entry.is_directory() && !entry.path().native().ends_with(".meta")) files.push_back(entry.path());
    }
    for (const fs::path& file : files) fs::remove(file);
    return true;
}
