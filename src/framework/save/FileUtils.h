#pragma once

#include <filesystem>
#include <string_view>

#include "engine/scene/Singleton.h"

/// Says where the game's files live on this device.
class FileUtils final : public Singleton<FileUtils> {
public:
    /// A file in the data folder.
    std::filesystem::path GetWritePath(std::string_view path) const;
    std::filesystem::path GetResPath(std::string_view path) const;
    /// Deletes the files of a folder tree, but for those ending in ".meta". Tells whether the folder exists.
    bool DeleteAllFile(const std::filesystem::path& fullPath) const;
};
