/*
 * Sends each message to a stderr logger and then to the registered listeners. The threshold is set
 * on the logger alone.
 */
#include "engine/core/Log.h"

#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Log {
namespace {

spdlog::logger& Logger() {
    // Built on first use, so logging works even while other static objects are being constructed.
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T %^%l%$: %v");
        return made;
    }();
    return logger;
}

std::vector<Listener*>& Listeners() {
    static std::vector<Listener*> listeners;
    return listeners;
}

spdlog::level::level_enum Severity(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    Logger().log(Severity(level), message);
    for (Listener* listener : Listeners()) listener->handler(level, message);
}

void SetThreshold(Level level) {
    Logger().set_level(Severity(level));
}

Listener::Listener(Handler handler) : handler(std::move(handler)) {
    // The list holds plain addresses, so the destructor must take this one out before the object
    // is gone.
    Listeners().push_back(this);
}
Listener::~Listener() {
    std::erase(Listeners(), this);
}

}  // namespace Log
