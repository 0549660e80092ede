#pragma once

/// Processor time in seconds, for measuring what a frame costs.
namespace CpuTime {

double OfProcess();
double OfThread();

/// The part of this thread's time that went into writing files, which says more about the disk than about the game.
double OfFileWrites();

/// Counts its lifetime towards `OfFileWrites`.
class FileWriteScope {
public:
    FileWriteScope() = default;
    ~FileWriteScope();
    FileWriteScope(const FileWriteScope&) = delete;
    FileWriteScope& operator=(const FileWriteScope&) = delete;

private:
    double start = OfThread();
};

}  // namespace CpuTime
