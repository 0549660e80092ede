#include "engine/services/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Error.h"

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        Fail("cannot use {} for saves: {}", folder.string(), error ? error.message() : std::strerror(errno));
    }
    // A file system that has no locks at all is no reason to keep the player out.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        Fail("another copy of the game is already running on {}; close it first", folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}
