/*
 * Cuts up, decodes and parses text. Trim, Split and Words return views into the caller's text,
 * which must outlive them. Decoding and parsing answer bad input with an empty optional, and
 * Utf8Characters calls TakeUtf8Character, which shortens its view, until the text is used up.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
/// The smallest character that needs as many bytes as the index, from two to four.
constexpr std::array<char32_t, 5> kShortestOf = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // In blank text there is nothing to cut at, and substr would throw for npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator counts too: "a," gives "a" and "", and empty text gives
    // one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        // The last word has no blank after it, so npos is cut down to the text's size.
        words.push_back(text.substr(0, std::min(text.find_first_of(kBlanks), text.size())));
    }
    return words;
}

std::optional<char32_t> TakeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, two to four for a longer character. A
    // single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return std::nullopt;
    // Keeps the lead byte's payload. For E2 82 AC the length is 3 and the mask 0x0F, which leaves
    // 2; six bits from each further byte make 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
    if (character < kShortestOf[length] || character > kLastCharacter || surrogate) return std::nullopt;
    return character;
}

std::optional<std::u32string> Utf8Characters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = TakeUtf8Character(text);
        if (!character) return std::nullopt;
        characters += *character;
    }
    return characters;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars knows no plus sign. "+-5" keeps its plus and so fails, instead of being read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" fails because parsing ends before the text does; "inf" and "nan" do parse as floats
    // and are turned away here.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<long> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);
