/*
 * Reads assets from a folder, either whole or as a stream. Read turns the empty result of TryRead
 * into an error, for callers that cannot do without the file.
 */
#include "engine/services/Assets.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/services/AtomicFile.h"

std::string Assets::Read(std::string_view path) const {
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes) Fail("the asset {} is missing", path);
    return std::move(*bytes);
}

std::filesystem::path FolderAssets::BesideExecutable() {
    // On Linux this link names the running program's file, so the result does not depend on the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::optional<std::string> FolderAssets::TryRead(std::string_view path) const {
    return ReadWholeFile(folder / path);
}

std::unique_ptr<std::istream> FolderAssets::Open(std::string_view path) const {
    const std::filesystem::path whole = folder / path;
    auto file = std::make_unique<std::ifstream>(whole, std::ios::binary);
    if (!*file) Fail("cannot read {}: {}", whole.string(), std::strerror(errno));
    return file;
}
