/*
 * Times the decoding and encoding of one played save in memory, and a complete save to disk beside
 * a plain write of the same bytes. Each benchmark reads the played file before its timed loop, so
 * reading the disk is no part of the results. The third also keeps its own two totals, from which
 * it derives the ratio.
 */
#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/services/AtomicFile.h"
#include "museum/save/PlayerStoreData.h"

namespace {

namespace fs = std::filesystem;

std::string PlayedFile() {
    return ReadWholeFile(fs::path(TEST_DATA_FOLDER) / "saves/played" / PlayerStoreData::kFileName).value();
}

void DecodePlayer(benchmark::State& state) {
    const std::string bytes = PlayedFile();
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSave<PlayerStoreData>(bytes));
}
BENCHMARK(DecodePlayer)->Unit(benchmark::kMicrosecond);

void EncodePlayer(benchmark::State& state) {
    const auto player = DecodeSave<PlayerStoreData>(PlayedFile());
    for (auto _ : state) benchmark::DoNotOptimize(EncodeSave(player));
}
BENCHMARK(EncodePlayer)->Unit(benchmark::kMicrosecond);

// The sync comes before the rename, so that the final name does not point at data that is still on
// its way to the disk. A short write counts as failure. The close stands first in the last line so
// that it runs even then.
bool BareWrite(const char* temporary, const char* path, const std::string& bytes) {
    const int file = ::open(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const bool written = ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0;
    return ::close(file) == 0 && written && std::rename(temporary, path) == 0;
}

/// A whole save against a bare write, sync and rename of as many bytes. They take turns, so that the disk's moods
/// touch both alike.
void SaveAgainstBareWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto player = DecodeSave<PlayerStoreData>(PlayedFile());
    const std::string bytes = EncodeSave(player);
    const fs::path folder = fs::temp_directory_path() / ("museum-bench-" + std::to_string(::getpid()));
    // Each temporary file lies beside its target, as a rename cannot cross file systems.
    const fs::path barePath = folder / "bare", bareTemporary = folder / "bare.tmp";

    std::chrono::duration<double, std::micro> save{}, bare{};
    for (auto _ : state) {
        const auto start = Clock::now();
        // The encoding is timed as part of the save, while the bare write gets bytes that are
        // ready.
        WriteFileAtomically(folder / PlayerStoreData::kFileName, EncodeSave(player));
        const auto saved = Clock::now();
        if (!BareWrite(bareTemporary.c_str(), barePath.c_str(), bytes)) state.SkipWithError("the bare write failed");
        bare += Clock::now() - saved;
        save += saved - start;
    }
    state.counters["save_us"] = {save.count(), benchmark::Counter::kAvgIterations};
    state.counters["bare_us"] = {bare.count(), benchmark::Counter::kAvgIterations};
    // Both totals cover the same iterations, so they need no averaging: 900 µs against 300 µs
    // gives 3.
    state.counters["ratio"] = save / bare;
    fs::remove_all(folder);
}
BENCHMARK(SaveAgainstBareWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
