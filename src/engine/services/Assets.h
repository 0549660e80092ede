#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The one door through which the game reads its baked assets. Paths are relative and use "/".
class Assets {
public:
    virtual ~Assets() = default;

    /// The file's bytes, or nothing when there is no such file.
    virtual std::optional<std::string> TryRead(std::string_view path) const = 0;

    /// For a large file, of which only a piece at a time is to take memory; a missing file is an error.
    virtual std::unique_ptr<std::istream> Open(std::string_view path) const = 0;

    /// The file's bytes; a missing file is an error.
    std::string Read(std::string_view path) const;
};

/// Assets in a folder on disk.
class FolderAssets : public Assets {
public:
    explicit FolderAssets(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Where the build puts the baked assets: "assets" beside the running executable.
    static std::filesystem::path BesideExecutable();

    std::optional<std::string> TryRead(std::string_view path) const override;
    std::unique_ptr<std::istream> Open(std::string_view path) const override;

private:
    std::filesystem::path folder;
};
