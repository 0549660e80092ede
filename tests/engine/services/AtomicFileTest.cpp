/*
 * Checks that replacing a file either succeeds in full or leaves the old content untouched.
 * BadDisk slips in between WriteFileAtomically and the real file calls, which it passes on to
 * unless the chosen step is to fail. The tests then read the folder and the file back from a
 * temporary folder.
 */
#include <cerrno>

#include "engine/services/AtomicFile.h"
#include "support/Testing.h"

namespace {

enum class Step { None, Open, Write, Sync, Rename };

/// Writes a few bytes at a time, with interruptions, and fails at one step.
struct BadDisk final : FileCalls {
    explicit BadDisk(Step failing) : failing(failing) {}

    int Open(const char* path) const override { return Fails(Step::Open) ? -1 : FileCalls::Open(path); }
    // The first call is interrupted and later ones accept at most three bytes, so the writer has
    // to retry and to carry on after a short write. A write failure waits for the third call, when
    // three bytes are already in the new file.
    ssize_t Write(int file, std::string_view bytes) const override {
        if (++writes == 1) {
            errno = EINTR;
            return -1;
        }
        // Each write clears the flag that Sync sets, so Rename passes its check only if the sync
        // came after the last write.
        synced = false;
        return writes > 2 && Fails(Step::Write) ? -1 : FileCalls::Write(file, bytes.substr(0, 3));
    }
    int Sync(int file) const override {
        synced = true;
        return Fails(Step::Sync) ? -1 : FileCalls::Sync(file);
    }
    int Rename(const char* from, const char* to) const override {
        EXPECT_TRUE(synced);
        return Fails(Step::Rename) ? -1 : FileCalls::Rename(from, to);
    }
    // Sets errno even when the step is to succeed, so only the returned -1 tells the caller that
    // something failed.
    bool Fails(Step step) const {
        errno = ENOSPC;
        return step == failing;
    }

    Step failing;
    mutable int writes = 0;
    mutable bool synced = false;
};

TEST(AtomicFile, AFailureAtAnyStepKeepsTheOldFileAndTheNextWriteSucceeds) {
    for (const Step step : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        const TempFolder folder;
        const auto path = folder.Path() / "save.data";
        WriteFileAtomically(path, "the old and longer content");

        EXPECT_FAILS_WITH(WriteFileAtomically(path, "new content", BadDisk(step)), "save.data");
        EXPECT_EQ(ReadWholeFile(path), "the old and longer content");
        // One entry in the folder means that the failed attempt also cleared away its unfinished
        // file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

        WriteFileAtomically(path, "new content", BadDisk(Step::None));
        EXPECT_EQ(ReadWholeFile(path), "new content");
    }
}

TEST(AtomicFile, MakesTheFolderAndIgnoresWhatACrashLeftBehind) {
    const TempFolder folder;
    const auto path = folder.Path() / "not" / "there" / "save.data";
    // The leftover is longer than the new content, so writing over it without emptying it first
    // would leave a tail behind "whole".
    WriteFileAtomically(path.string() + ".tmp", "half of a much longer save");
    WriteFileAtomically(path, "whole");
    EXPECT_EQ(ReadWholeFile(path), "whole");
}

TEST(AtomicFile, OnlyAMissingFileReadsAsNone) {
    const TempFolder folder;
    EXPECT_EQ(ReadWholeFile(folder.Path() / "save.data"), std::nullopt);
    WriteFileAtomically(folder.Path() / "save.data", "");
    EXPECT_EQ(ReadWholeFile(folder.Path() / "save.data"), "");
    // A folder exists but can't be read as a file, so this must throw instead of passing for a
    // missing file.
    EXPECT_ANY_THROW(ReadWholeFile(folder.Path()));
}

}  // namespace
