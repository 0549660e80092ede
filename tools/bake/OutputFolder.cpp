/*
 * Claims each name before anything is written under it, so that two sources cannot share one file
 * and `RemoveStale` knows what to spare.
 */
#include "bake/OutputFolder.h"

#include "bake/BakeError.h"
#include "bake/Support.h"

namespace fs = std::filesystem;

namespace {

// The leading dot hides the marker from `ListFiles`, and so from `RemoveStale`.
constexpr const char* kMarker = ".baked";

// Comparing sizes first spares reading files that must differ.
bool Holds(const fs::path& file, const std::string& bytes) {
    return fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes;
}

}  // namespace

OutputFolder::OutputFolder(fs::path path) : folder(std::move(path)) {
    // Stale files get deleted, so a mistyped path must not be taken for ours.
    if (!fs::exists(folder / kMarker) && !ListFiles(folder).empty()) {
        throw BakeError(folder, "holds files that were not baked; choose an empty folder");
    }
    fs::create_directories(folder);
    WriteFile(folder / kMarker, "");
}

void OutputFolder::Copy(const fs::path& source, const fs::path& name) {
    Write(name, ReadFile(source));
}

void OutputFolder::Write(const fs::path& name, const std::string& bytes) {
    const fs::path file = Claim(name);
    if (!Holds(file, bytes)) ReplaceFile(file, [&](const fs::path& temporary) { WriteFile(temporary, bytes); });
}

void OutputFolder::RemoveStale() {
    for (const fs::path& file : ListFiles(folder)) {
        if (!produced.contains(file)) fs::remove(file);
    }
}

// Parallel steps share `produced`, hence the lock. Writing needs none, as no two callers are given
// the same path.
fs::path OutputFolder::Claim(const fs::path& name) {
    const std::lock_guard lock(mutex);
    const auto [file, isNew] = produced.insert(folder / name);
    if (!isNew) throw BakeError(name, "two sources bake to this one file");
    return *file;
}
