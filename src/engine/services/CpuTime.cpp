/*
 * Reads the processor clocks of the process and the thread, and adds up per thread what
 * file-writing scopes cost.
 */
#include "engine/services/CpuTime.h"

#include <ctime>

namespace {

thread_local double fileWriteSeconds = 0;

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double CpuTime::OfProcess() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double CpuTime::OfThread() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double CpuTime::OfFileWrites() {
    return fileWriteSeconds;
}

CpuTime::FileWriteScope::~FileWriteScope() {
    // `start` was read on construction, so the scope must end on its own thread.
    fileWriteSeconds += OfThread() - start;
}
