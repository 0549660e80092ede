#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

/// The system calls that replace a file, with their usual results: negative and `errno` on failure. Tests override
/// one to make that step fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int Open(const char* path) const;
    virtual ssize_t Write(int file, std::string_view bytes) const;
    virtual int Sync(int file) const;
    virtual int Rename(const char* from, const char* to) const;
};

/// Replaces the file's content so that a crash or a full disk leaves either the old or the new file, whole: the bytes
/// go to a temporary file beside it, which is synced and then renamed. Makes the folder if it is missing. Throws
/// `std::system_error`, naming the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, const FileCalls& calls = {});

/// Hears of every `WriteFileAtomically` for as long as it lives. There is one at a time.
class WriteWatcher {
public:
    WriteWatcher();
    virtual ~WriteWatcher();
    WriteWatcher(const WriteWatcher&) = delete;
    WriteWatcher& operator=(const WriteWatcher&) = delete;

    virtual void OnBegun(const std::filesystem::path& path, std::string_view bytes) = 0;
    virtual void OnCompleted(const std::filesystem::path& path) = 0;
};

/// The file's bytes, or none when there is no such file. Throws when it exists and cannot be read, so that an
/// unreadable file is never taken for a missing one.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
