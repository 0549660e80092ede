#include "engine/services/Assets.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/mman.h>

#include "engine/core/Error.h"
#include "engine/services/AtomicFile.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::filesystem::path& path) {
    return {std::fopen(path.c_str(), "rbe"), std::fclose};
}

[[noreturn]] void FailReading(const std::filesystem::path& path) {
    Fail("cannot read {}: {}", path.string(), std::strerror(errno));
}

}  // namespace

std::string Assets::Read(std::string_view path) const {
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes) Fail("the asset {} is missing", path);
    return std::move(*bytes);
}

FolderAssets::~FolderAssets() {
    for (const auto& [path, view] : mapped) munmap(const_cast<char*>(view.data()), view.size());
}

std::filesystem::path FolderAssets::BesideExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::optional<std::string> FolderAssets::TryRead(std::string_view path) const {
    return ReadWholeFile(folder / path);
}

std::string_view FolderAssets::Map(std::string_view path) const {
    if (const auto known = mapped.find(path); known != mapped.end()) return known->second;
    const std::filesystem::path whole = folder / path;
    const File file = Open(whole);
    if (!file) FailReading(whole);
    const std::size_t size = std::filesystem::file_size(whole);
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0);
    if (bytes == MAP_FAILED) FailReading(whole);
    return mapped[std::string(path)] = {static_cast<const char*>(bytes), size};
}
