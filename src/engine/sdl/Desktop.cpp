#include "engine/sdl/Desktop.h"

#include <fstream>
#include <locale>
#include <memory>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/Error.h"

std::string Desktop::Locale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "";
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

char Desktop::DecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

std::string Desktop::DeviceId() {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    return fmt::format("{:016x}", std::hash<std::string>{}("device " + machine));
}

std::filesystem::path Desktop::DataFolder(std::string_view application) {
    if (const char* data = SDL_getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / application;
    const char* home = SDL_getenv("HOME");
    if (!home || !*home) Fail("there is no home folder for the saves; name a folder with --data");
    return std::filesystem::path(home) / ".local/share" / application;
}
