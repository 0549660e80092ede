#pragma once

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

/// What both programs of the comparison measure, printed as `name value` lines. It needs no library, so that the bare
/// program stays bare.
namespace Figures {

constexpr int kFrames = 90;

inline void Report(const std::string& name, double value) {
    std::printf("%s %.4f\n", name.c_str(), value);
    std::fflush(stdout);
}

inline double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Whoever started the program also notes the time at which this line arrives.
inline void ReportFirstFrame() {
    Report("first_frame_cpu_ms", Milliseconds(CLOCK_PROCESS_CPUTIME_ID));
}

void ReportFrames(const auto& frame) {
    const double process = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double thread = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < kFrames; ++i) frame();
    Report("frame_cpu_ms", (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - process) / kFrames);
    Report("frame_main_thread_ms", (Milliseconds(CLOCK_THREAD_CPUTIME_ID) - thread) / kFrames);
}

inline void ReportMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) Report("memory_peak_mb", std::stod(line.substr(6)) / 1024);
        if (line.starts_with("VmRSS:")) Report("memory_mb", std::stod(line.substr(6)) / 1024);
    }
}

}  // namespace Figures
