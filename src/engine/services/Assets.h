#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The one door through which the game reads its baked assets. Paths are relative and use "/".
class Assets {
public:
    virtual ~Assets() = default;

    /// The file's bytes, or nothing when there is no such file.
    virtual std::optional<std::string> TryRead(std::string_view path) const = 0;

    /// A view of a large file, valid as long as this object; only the parts that are looked at take memory.
    virtual std::string_view Map(std::string_view path) const = 0;

    /// The file's bytes; a missing file is an error.
    std::string Read(std::string_view path) const;
};

/// Assets in a folder on disk.
class FolderAssets : public Assets {
public:
    explicit FolderAssets(std::filesystem::path folder) : folder(std::move(folder)) {}
    ~FolderAssets() override;
    FolderAssets(const FolderAssets&) = delete;
    FolderAssets& operator=(const FolderAssets&) = delete;

    /// Where the build puts the baked assets: "assets" beside the running executable.
    static std::filesystem::path BesideExecutable();

    std::optional<std::string> TryRead(std::string_view path) const override;
    std::string_view Map(std::string_view path) const override;

private:
    std::filesystem::path folder;
    mutable std::map<std::string, std::string_view, std::less<>> mapped;
};
