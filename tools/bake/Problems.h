#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

/// Runs the steps of a bake and keeps what they throw, so that one run reports every faulty source and still bakes
/// the sound ones.
class Problems {
public:
    void Try(const std::function<void()>& step);

    /// Tries `step(0)` to `step(count - 1)`, spread over the machine's cores.
    void TryInParallel(std::size_t count, const std::function<void(std::size_t)>& step);

    std::vector<std::string> Messages() const { return {messages.begin(), messages.end()}; }

private:
    std::mutex mutex;
    std::set<std::string> messages;
};
