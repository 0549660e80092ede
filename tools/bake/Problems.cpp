/*
 * Turns exceptions into a sorted set of messages, from one thread or from several.
 */
#include "bake/Problems.h"

#include <algorithm>
#include <atomic>
#include <thread>

void Problems::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        messages.insert(error.what());
    }
}

void Problems::TryInParallel(std::size_t count, const std::function<void(std::size_t)>& step) {
    // Declared before the workers, which join when their vector is destroyed, so it outlives them.
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0.
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) Try([&] { step(index); });
        });
    }
}
