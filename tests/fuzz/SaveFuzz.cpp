// Feeds damaged copies of the sample saves to the reader. Each must either be refused with a `SaveFormatError` or give
// a record that writes and reads back unchanged; built with sanitizers, this also finds every bad memory access.
//
//     save_fuzz [--seconds N | --runs N] [--seed N]

#include <chrono>
#include <cstring>
#include <iostream>
#include <random>

#include "engine/core/Strings.h"
#include "engine/services/AtomicFile.h"
#include "museum/save/BuildingsStoreData.h"
#include "museum/save/FigureStoreData.h"
#include "museum/save/KnapsackData.h"
#include "museum/save/PlayerStoreData.h"

namespace {

constexpr size_t kMaxCorpus = 512;
constexpr size_t kMaxInputBytes = 64 * 1024;
constexpr const char* kFailureFile = "save_fuzz_failure.data";

/// An input, and how to try it as the kind of file that it came from.
struct Sample {
    std::string bytes;
    bool (*accepts)(std::string_view);
};

template <class Root>
bool Accepts(std::string_view bytes) {
    // A copy of the exact size, so that the address sanitizer sees a read one byte past the end.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    Root root;
    try {
        root = DecodeSave<Root>({exact.data(), exact.size()});
    } catch (const SaveFormatError&) {
        return false;
    }
    const std::string written = EncodeSave(root);
    if (EncodeSave(DecodeSave<Root>(written)) != written) throw std::logic_error("the record does not read back");
    return true;
}

template <class... Roots>
std::vector<Sample> LoadSamples() {
    std::vector<Sample> samples;
    for (const char* game : {"new_game", "played"}) {
        const auto folder = std::filesystem::path(TEST_DATA_FOLDER) / "saves" / game;
        (samples.push_back({ReadWholeFile(folder / Roots::kFileName).value(), Accepts<Roots>}), ...);
    }
    return samples;
}

class Mutator {
public:
    explicit Mutator(uint64_t seed) : random(seed) {}

    size_t Below(size_t limit) { return random() % limit; }

    void Mutate(std::string& bytes, const std::string& other) {
        if (bytes.empty()) bytes = other;
        const size_t at = Position(bytes);
        const size_t length = 1 + Below(Below(8) == 0 ? 400 : 12);
        switch (Below(9)) {
            case 0: bytes[at] = static_cast<char>(bytes[at] ^ 1 << Below(8)); break;
            case 1: bytes[at] = static_cast<char>(random()); break;
            case 2: bytes[at] = RecordTag(); break;
            case 3: bytes.replace(at, sizeof(int32_t), TellingNumber()); break;
            case 4: bytes.insert(at, RecordTag() + TellingNumber()); break;
            case 5: bytes.erase(at, length); break;
            case 6: bytes.insert(at, other, Position(other), length); break;
            case 7: bytes.replace(at, length, bytes.substr(Position(bytes), length)); break;
            default: bytes.resize(at); break;
        }
    }

private:
    /// Most of a file is class names, where any change is refused at once, so prefer the bytes between them.
    size_t Position(const std::string& bytes) {
        size_t at = Below(bytes.size());
        for (int tries = 0; tries < 4 && bytes[at] >= ' '; ++tries) at = Below(bytes.size());
        return at;
    }

    char RecordTag() { return static_cast<char>(Below(23)); }

    /// A likely id, or a count at some edge.
    std::string TellingNumber() {
        constexpr int32_t kEdges[] = {0, -1, 255, 256, 65536, 1 << 28, INT32_MAX, INT32_MIN};
        const int32_t number = Below(2) ? kEdges[Below(std::size(kEdges))] : static_cast<int32_t>(Below(180)) - 64;
        return {reinterpret_cast<const char*>(&number), sizeof number};
    }

    std::mt19937_64 random;
};

int Fuzz(long seconds, long maxRuns, long seed) {
    std::vector<Sample> corpus = LoadSamples<PlayerStoreData, FigureStoreData, BuildingsStoreData, KnapsackData>();
    const size_t originals = corpus.size();
    Mutator mutator(static_cast<uint64_t>(seed));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long runs = 0, accepted = 0;
    for (; seconds > 0 ? std::chrono::steady_clock::now() < end : runs < maxRuns; ++runs) {
        Sample sample = corpus[mutator.Below(mutator.Below(2) ? originals : corpus.size())];
        do {
            mutator.Mutate(sample.bytes, corpus[mutator.Below(corpus.size())].bytes);
        } while (mutator.Below(3) == 0);
        try {
            if (!sample.accepts(sample.bytes)) continue;
        } catch (const std::exception& error) {
            WriteFileAtomically(kFailureFile, sample.bytes);
            std::cerr << "run " << runs << ": " << error.what() << "; the input is in " << kFailureFile << '\n';
            return 1;
        }
        // What was accepted is damaged further, which reaches forms that no single change does.
        ++accepted;
        if (sample.bytes.size() > kMaxInputBytes) continue;
        if (corpus.size() < kMaxCorpus) corpus.push_back(sample);
        corpus[originals + mutator.Below(corpus.size() - originals)] = sample;
    }
    std::cout << runs << " inputs, " << accepted << " accepted, no fault\n";
    return 0;
}

}  // namespace

int main(int count, char** arguments) {
    long seconds = 0, runs = 20'000, seed = 1;
    for (int i = 1; i < count; i += 2) {
        const std::string_view name = arguments[i];
        long* option = name == "--seconds" ? &seconds : name == "--runs" ? &runs : name == "--seed" ? &seed : nullptr;
        const auto value = i + 1 < count ? ParseNumber<long>(arguments[i + 1]) : std::nullopt;
        if (!option || !value) {
            std::cerr << "usage: save_fuzz [--seconds N | --runs N] [--seed N]\n";
            return 2;
        }
        *option = *value;
    }
    return Fuzz(seconds, runs, seed);
}
