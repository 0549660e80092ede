#include "config/CSVConverter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace {

constexpr std::size_t kHeaderLines = 3;

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> CutIntoLines(std::string_view resource) {
    std::string text(resource);
    std::erase(text, '\n');
    while (text.ends_with('\r')) text.pop_back();
    std::vector<std::string> lines = Split(text, '\r');
    if (lines.size() < kHeaderLines) {
        throw std::runtime_error("fewer than three header lines (lines must end in CR LF)");
    }
    return lines;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<CSVConverter::Cells> CSVConverter::SerializeCSVData(std::string_view text) {
    const std::vector<std::string> lines = CutIntoLines(text);
    std::vector<Cells> rows;
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) rows.push_back(Split(lines[i], ','));
    return rows;
}

CSVConverter::Cells CSVConverter::SerializeCSVNote(std::string_view text) {
    return Split(CutIntoLines(text)[0], ',');
}

CSVConverter::Cells CSVConverter::SerializeCSVType(std::string_view text) {
    return Split(CutIntoLines(text)[1], ',');
}

CSVConverter::Cells CSVConverter::SerializeCSVParameter(std::string_view text) {
    return Split(CutIntoLines(text)[2], ',');
}

template <class T>
T CSVConverter::ConvertToNumber(std::string_view value) {
    return Parse<T>(value).value_or(T{});
}

template <class T>
std::vector<T> CSVConverter::ConvertToArray(std::string_view value) {
    std::vector<T> values;
    for (const std::string& piece : Split(Trim(value), ';')) {
        if (piece.empty()) continue;
        if constexpr (std::is_same_v<T, std::string>) {
            values.push_back(piece);
        } else {
            const std::optional<T> number = Parse<T>(piece);
            if (!number) throw std::runtime_error("\"" + piece + "\" in a list is not a valid number");
            values.push_back(*number);
        }
    }
    return values;
}

template int CSVConverter::ConvertToNumber(std::string_view);
template std::int64_t CSVConverter::ConvertToNumber(std::string_view);
template float CSVConverter::ConvertToNumber(std::string_view);
template double CSVConverter::ConvertToNumber(std::string_view);
template std::vector<int> CSVConverter::ConvertToArray(std::string_view);
template std::vector<float> CSVConverter::ConvertToArray(std::string_view);
template std::vector<std::string> CSVConverter::ConvertToArray(std::string_view);
