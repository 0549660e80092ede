/*
 * Turns colour text into channels from 0 to 1. Parse sends the digits after "#" to ParseDigits,
 * and looks any other text up in a table whose codes take the same path.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace {

// Names must be in lower case, because the lookup lowers only the given text.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},    {"black", "#000"},     {"blue", "#00f"},      {"brown", "#a52a2a"}, {"cyan", "#0ff"},
    {"fuchsia", "#f0f"}, {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0f0"},
    {"magenta", "#f0f"}, {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#ffa500"},
    {"red", "#f00"},     {"purple", "#800080"}, {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#fff"},
    {"yellow", "#ff0"}};

std::optional<Color> ParseDigits(std::string_view digits) {
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const std::size_t width = count > 4 ? 2 : 1;
    // Alpha stays 1 when 3 or 6 digits leave it out.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < count / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // The parser must use the full width: "1g" stops after one digit and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // The largest value maps to 1 in both widths: "f" is 15 / 15 and "ff" is 255 / 255.
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0F : 15.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    // std::tolower is undefined for negative values, hence the unsigned char.
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const auto& [name, code] : kNamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return ParseDigits(code.substr(1));
    }
    return std::nullopt;
}
