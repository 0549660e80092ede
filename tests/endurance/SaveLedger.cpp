/*
 * Keeps hashes of what was last saved and what is being saved, in memory that outlives the process
 * that wrote them. The ledger must be made before the fork; the child's saves then update it, and
 * the parent compares it with the disk.
 */
#include "endurance/SaveLedger.h"

#include <algorithm>

#include <sys/mman.h>

#include "engine/core/Error.h"

namespace {

constexpr std::hash<std::string_view> kHash;
constexpr std::size_t kNoFile = 0;

}  // namespace

SaveLedger::SaveLedger(std::filesystem::path given) : folder(std::move(given)) {
    // A shared mapping stays common to both processes after a fork, where ordinary memory would be
    // copied.
    void* shared = mmap(nullptr, sizeof(Entries), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) Fail("cannot share memory");
    entries = new (shared) Entries;
    for (const std::string_view file : kFiles) EntryOf(file).begun = EntryOf(file).completed = HashOnDisk(file);
}

SaveLedger::~SaveLedger() {
    munmap(entries, sizeof(Entries));
}

void SaveLedger::OnBegun(const std::filesystem::path& path, std::string_view bytes) {
    Entry& entry = EntryOf(path.filename().native());
    entry.begun = kHash(bytes);
    entry.underWay = true;
    if (onBegun) onBegun();
}

void SaveLedger::OnCompleted(const std::filesystem::path& path) {
    Entry& entry = EntryOf(path.filename().native());
    entry.completed = entry.begun.load();
    entry.underWay = false;
}

bool SaveLedger::HoldsLastSave(std::string_view file) const {
    const std::size_t found = HashOnDisk(file);
    // A kill may fall before or after the new bytes take the file's place, so either hash is
    // right; a mixture matches neither.
    return found == EntryOf(file).completed || found == EntryOf(file).begun;
}

bool SaveLedger::WasSaving() const {
    return std::ranges::any_of(*entries, [](const Entry& entry) { return entry.underWay.load(); });
}

SaveLedger::Entry& SaveLedger::EntryOf(std::string_view file) const {
    // A name outside kFiles gives an index past the end, and at throws.
    return entries->at(static_cast<std::size_t>(std::ranges::find(kFiles, file) - kFiles.begin()));
}

std::size_t SaveLedger::HashOnDisk(std::string_view file) const {
    const std::optional<std::string> bytes = ReadWholeFile(folder / file);
    return bytes ? kHash(*bytes) : kNoFile;
}
