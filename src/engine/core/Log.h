#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

/// The engine's log, written to the standard error stream.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

/// Messages below this level are not printed. Listeners hear them all the same.
void SetThreshold(Level level);

/// Hears every message for as long as it lives.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level level, std::string_view message);
    Handler handler;
};

}  // namespace Log

/// Runs one operation; an exception ends it and is logged. Tells whether it ran to its end.
template <class Operation>
bool Attempt(Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    } catch (...) {
        Log::Error("unknown exception");
    }
    return false;
}
