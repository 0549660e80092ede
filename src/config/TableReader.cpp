/*
 * Loads a table's text and walks its rows, while the callers' callbacks build the records. Each
 * layer adds its context to an Error as it passes outward, giving "Config/ItemConfig: data row 3:
 * only 8 of 10 cells".
 */
#include "config/TableReader.h"

#include "engine/core/Error.h"
#include "engine/services/Assets.h"

void TableReader::ReadTable(const Assets& assets, std::string_view path, const std::function<void(const Rows&)>& take) {
    try {
        take(CSVConverter::SerializeCSVData(assets.Read(fmt::format("{}.csv", path))));
    } catch (const Error& error) {
        Fail("{}: {}", path, error.what());
    }
}

void TableReader::ForEachRow(const Rows& rows, std::size_t columns,
                             const std::function<void(const CSVConverter::Cells&)>& take) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            // Checked before `take`, which indexes the cells by column; surplus cells are ignored.
            if (rows[i].size() < columns) Fail("only {} of {} cells", rows[i].size(), columns);
            take(rows[i]);
        } catch (const Error& error) {
            Fail("data row {}: {}", i + 1, error.what());
        }
    }
}
