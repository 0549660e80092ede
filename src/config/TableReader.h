#pragma once

#include <functional>
#include <utility>

#include "config/CSVConverter.h"
#include "config/ConfigDatabase.h"

/// Turns rows of cells into records. A record's fields are the only declaration of a table's columns: the reader
/// counts them and lets each convert its own cell.
class TableReader {
public:
    using Rows = std::vector<CSVConverter::Cells>;

    /// Hands `take` the data rows of the table at `path`, and adds the path to any error.
    static void ReadTable(const Assets& assets, std::string_view path, const std::function<void(const Rows&)>& take);

    /// Hands `take` each row, which has at least `columns` cells, and adds the row's number to any error.
    static void ForEachRow(const Rows& rows, std::size_t columns,
                           const std::function<void(const CSVConverter::Cells&)>& take);

    /// The number of fields of `Record`: the most cells that can initialise it.
    template <class Record, class... Cells>
    static constexpr std::size_t ColumnCount() {
        if constexpr (requires { Record{std::declval<Cells>()..., std::declval<Cell>()}; }) {
            return ColumnCount<Record, Cells..., Cell>();
        } else {
            return sizeof...(Cells);
        }
    }

    template <class Record, std::size_t... Column>
    static Record MakeRecord(const CSVConverter::Cells& cells, std::index_sequence<Column...>) {
        return Record{Cell{cells[Column]}...};
    }

private:
    /// A cell's text on its way into a field of any column type.
    struct Cell {
        template <class Number>
        requires std::is_arithmetic_v<Number>
        operator Number() const { return CSVConverter::ConvertToNumber<Number>(text); }

        template <class Element>
        operator std::vector<Element>() const {
            return CSVConverter::ConvertToArray<Element>(text);
        }

        operator std::string() const { return text; }

        const std::string& text;
    };
};

template <std::uint32_t TypeId, TablePath Path, class Record, auto KeyColumn>
std::vector<Record> ConfigDatabase<TypeId, Path, Record, KeyColumn>::GetAllData(const TableReader::Rows& rows) {
    constexpr std::size_t kColumns = TableReader::ColumnCount<Record>();
    std::vector<Record> result;
    TableReader::ForEachRow(rows, kColumns, [&](const CSVConverter::Cells& cells) {
        result.push_back(TableReader::MakeRecord<Record>(cells, std::make_index_sequence<kColumns>()));
    });
    return result;
}

template <std::uint32_t TypeId, TablePath Path, class Record, auto KeyColumn>
void ConfigDatabase<TypeId, Path, Record, KeyColumn>::Load(const Assets& assets) {
    TableReader::ReadTable(assets, DATA_PATH, [this](const TableReader::Rows& rows) { records = GetAllData(rows); });
    m_datas.clear();
    for (const Record& record : records) m_datas.push_back(&record);
}
