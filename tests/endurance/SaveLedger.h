#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>

#include "engine/services/AtomicFile.h"

/// What a process has saved in a folder, and what it was saving, noted in memory that it shares with its parent so
/// that the notes outlive it.
class SaveLedger final : public WriteWatcher {
public:
    static constexpr std::array<std::string_view, 6> kFiles = {"PlayerData.data",  "FigureData.data",
                                                               "TeasureData.data", "KnapsackData.data",
                                                               "preferences.tsv",  "commonConfig.cfg"};

    /// Begins with what the folder holds now.
    explicit SaveLedger(std::filesystem::path folder);
    ~SaveLedger() override;

    void OnBegun(const std::filesystem::path& path, std::string_view bytes) override;
    void OnCompleted(const std::filesystem::path& path) override;

    /// Whether the file is its last completed save, or else the whole of the save that was under way.
    bool HoldsLastSave(std::string_view file) const;
    bool WasSaving() const;

    std::function<void()> onBegun;

private:
    /// Hashes of a file's bytes.
    struct Entry {
        std::atomic<std::size_t> begun;
        std::atomic<std::size_t> completed;
        std::atomic<bool> underWay;
    };
    using Entries = std::array<Entry, kFiles.size()>;

    Entry& EntryOf(std::string_view file) const;
    std::size_t HashOnDisk(std::string_view file) const;

    std::filesystem::path folder;
    Entries* entries;
};
