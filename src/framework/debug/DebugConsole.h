#pragma once

#include <string_view>

#include "engine/scene/ComponentSingleton.h"

/// Where diagnostic chatter goes: every call takes its message and drops it, so leaving one in costs nothing.
/// What a player or a developer must see goes to `Log` instead.
class DebugConsole final : public ComponentSingleton<DebugConsole> {
public:
    /// Makes sure that the interface's root object "ui_root" exists and outlives scene changes.
    static void GetInstance();

    static void DebugLog(std::string_view) {}
    static void DebugLogFormat(std::string_view, const auto&...) {}
    static void DebugLogError(std::string_view) {}
    static void DebugLogWarning(std::string_view) {}
    static void Log(std::string_view) {}
    static void Warn(std::string_view) {}
    static void Error(std::string_view) {}
    static void WriteToFile(std::string_view) {}
};
