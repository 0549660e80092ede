#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What the game asks of the computer that it runs on.
namespace Desktop {

/// The user's first language, such as "zh_CN" or "en"; empty when the system names none.
std::string Locale();

/// The decimal separator of the user's number format as UTF-8, taken from the environment as programs here do; a point
/// when that names no locale that the system has; empty when its separator is in another character set.
std::string DecimalSeparator();

/// The same on every run on this machine, without giving the machine's own identifier away.
std::string DeviceId();

/// The application's folder under `$XDG_DATA_HOME`, or under ~/.local/share when that is not set.
std::filesystem::path DataFolder(std::string_view application);

}  // namespace Desktop
