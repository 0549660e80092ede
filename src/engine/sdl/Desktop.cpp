#include "engine/sdl/Desktop.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <type_traits>

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>

#include "engine/core/Error.h"

namespace {

/// The text as UTF-8, when it is written in UTF-8 or in plain ASCII, which every character set here shares; empty for
/// other letters of another character set.
std::string AsUtf8(std::string_view text, std::string_view characterSet) {
    const bool ascii = std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    return ascii || characterSet == "UTF-8" ? std::string(text) : "";
}

}  // namespace

std::string Desktop::Locale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "";
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

std::string Desktop::DecimalSeparator() {
    // The tables, the saves and the preferences are read in the process's own locale, which stays "C"; the user's is
    // only looked at.
    const std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)> user(
        newlocale(LC_NUMERIC_MASK, "", nullptr), freelocale);
    if (!user) return ".";
    return AsUtf8(nl_langinfo_l(RADIXCHAR, user.get()), nl_langinfo_l(_NL_NUMERIC_CODESET, user.get()));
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
