/*
 * Turns a table's raw text into rows of cells, and single cells into numbers or lists. Every
 * reader goes through CutIntoLines, which evens out the line ends and insists on the header, and
 * then cuts at commas. Conversion is a separate step on the cells.
 */
#include "config/CSVConverter.h"

#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace {

constexpr std::size_t kHeaderLines = 3;

// Copies the pieces into strings of their own, because the views from Split point into the text,
// which may be a local of the caller.
std::vector<std::string> Cut(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::vector<std::string> CutIntoLines(std::string_view resource) {
    std::string text(resource);
    // With LF gone, CR alone parts the lines, and dropping the CRs at the end avoids empty last
    // rows: "a,b\r\nc,d\r\n" becomes "a,b\rc,d", two lines. A text with LF only collapses into one
    // line and fails the check below.
    std::erase(text, '\n');
    while (text.ends_with('\r')) text.pop_back();
    std::vector<std::string> lines = Cut(text, '\r');
    if (lines.size() < kHeaderLines) Fail("fewer than three header lines (lines must end in CR LF)");
    return lines;
}

}  // namespace

std::vector<CSVConverter::Cells> CSVConverter::SerializeCSVData(std::string_view text) {
    const std::vector<std::string> lines = CutIntoLines(text);
    std::vector<Cells> rows;
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) rows.push_back(Cut(lines[i], ','));
    return rows;
}

CSVConverter::Cells CSVConverter::SerializeCSVNote(std::string_view text) {
    return Cut(CutIntoLines(text)[0], ',');
}

CSVConverter::Cells CSVConverter::SerializeCSVType(std::string_view text) {
    return Cut(CutIntoLines(text)[1], ',');
}

CSVConverter::Cells CSVConverter::SerializeCSVParameter(std::string_view text) {
    return Cut(CutIntoLines(text)[2], ',');
}

template <class T>
T CSVConverter::ConvertToNumber(std::string_view value) {
    // Lenient, unlike the lists: an unreadable cell silently counts as 0.
    return ParseNumber<T>(value).value_or(T{});
}

template <class T>
std::vector<T> CSVConverter::ConvertToArray(std::string_view value) {
    std::vector<T> values;
    // Only the ends of the whole cell are trimmed, so spaces around inner semicolons stay in the
    // pieces. "1;;2;" gives 1 and 2.
    for (const std::string& piece : Cut(Trim(value), ';')) {
        if (piece.empty()) continue;
        if constexpr (std::is_same_v<T, std::string>) {
            values.push_back(piece);
        } else {
            const std::optional<T> number = ParseNumber<T>(piece);
            if (!number) Fail("\"{}\" in a list is not a valid number", piece);
            values.push_back(*number);
        }
    }
    return values;
}

// The template bodies are visible only here, so a type used elsewhere must be instantiated in this
// list or it will not link.
template int CSVConverter::ConvertToNumber(std::string_view);
template std::int64_t CSVConverter::ConvertToNumber(std::string_view);
template float CSVConverter::ConvertToNumber(std::string_view);
template double CSVConverter::ConvertToNumber(std::string_view);
template std::vector<int> CSVConverter::ConvertToArray(std::string_view);
template std::vector<float> CSVConverter::ConvertToArray(std::string_view);
template std::vector<std::string> CSVConverter::ConvertToArray(std::string_view);
