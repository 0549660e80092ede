#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Cuts a table's text into cells and reads the numbers and lists in them. Lines end in CR or CR LF, the first three
/// are the header, and there is no quoting. Numbers always have a decimal point, whatever the device's locale.
class CSVConverter {
public:
    using Cells = std::vector<std::string>;

    /// The data rows. Like the three header readers, throws when the text has fewer than three lines.
    static std::vector<Cells> SerializeCSVData(std::string_view text);
    static Cells SerializeCSVNote(std::string_view text);
    static Cells SerializeCSVType(std::string_view text);
    static Cells SerializeCSVParameter(std::string_view text);

    /// A plain cell as an int, int64_t, float or double; 0 when it holds no such number.
    template <class T>
    static T ConvertToNumber(std::string_view value);

    /// The pieces between semicolons as ints, floats or strings. Empty pieces are dropped; a bad number throws.
    template <class T>
    static std::vector<T> ConvertToArray(std::string_view value);
};
