/*
 * Replaces files by writing a temporary one beside the destination, syncing it and renaming it
 * over the old. The temporary file's lifetime carries the cleanup: whatever step throws, its
 * destructor closes it and removes it unless the rename succeeded. System calls go through
 * FileCalls, and a registered watcher hears of each write before it starts and after it succeeds.
 */
#include "engine/services/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/services/CpuTime.h"

namespace {

// Points to the living watcher without owning it; null means that nobody listens.
WriteWatcher* watcher = nullptr;

/// The file that is being written beside its destination. It removes itself unless it took the destination's place.
class TemporaryFile {
public:
    TemporaryFile(const std::filesystem::path& destination, const FileCalls& calls)
        : destination(destination), path(destination.native() + ".tmp"), calls(calls) {
        file = calls.Open(path.c_str());
        // The folder is created only when opening fails for want of it, so the usual case costs no
        // extra check.
        if (file < 0 && errno == ENOENT && destination.has_parent_path()) {
            std::filesystem::create_directories(destination.parent_path());
            file = calls.Open(path.c_str());
        }
        if (file < 0) Fail("open");
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        ::close(file);
        if (!renamed) ::unlink(path.c_str());
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take fewer bytes than offered: if 4 of 10 are written, the loop goes
            // on with the other 6. An interrupted call is repeated, and a result of zero counts as
            // failure, so the loop cannot spin.
            const ssize_t written = calls.Write(file, bytes);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) Fail("write");
            bytes.remove_prefix(static_cast<size_t>(written));
        }
    }

    void Commit() {
        // The sync must come before the rename, or a crash could leave the destination's name on
        // data that never reached the disk.
        if (calls.Sync(file) < 0) Fail("sync");
        if (calls.Rename(path.c_str(), destination.c_str()) < 0) Fail("replace");
        renamed = true;
    }

private:
    [[noreturn]] void Fail(const char* step) const {
        // Saved first, because building the message may change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                std::string("cannot ") + step + " " + destination.string());
    }

    // This and the calls are references, so both must outlive the object.
    const std::filesystem::path& destination;
    const std::string path;
    const FileCalls& calls;
    int file = -1;
    bool renamed = false;
};

}  // namespace

int FileCalls::Open(const char* path) const {
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

ssize_t FileCalls::Write(int file, std::string_view bytes) const {
    return ::write(file, bytes.data(), bytes.size());
}

int FileCalls::Sync(int file) const {
    return ::fsync(file);
}

int FileCalls::Rename(const char* from, const char* to) const {
    return std::rename(from, to);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, const FileCalls& calls) {
    const CpuTime::FileWriteScope measured;
    if (watcher) watcher->OnBegun(path, bytes);
    TemporaryFile temporary(path, calls);
    temporary.Write(bytes);
    temporary.Commit();
    // Not reached when a step throws, so the watcher sees a beginning without a completion.
    if (watcher) watcher->OnCompleted(path);
}

WriteWatcher::WriteWatcher() {
    watcher = this;
}

WriteWatcher::~WriteWatcher() {
    watcher = nullptr;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream stream(path, std::ios::binary);
    // A file that has become shorter since its size was taken ends the read early, and that also
    // throws.
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}
