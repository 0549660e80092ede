#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/IDatabase.h"

/// A table's resource path, in a form that can be a template argument.
template <std::size_t Size>
struct TablePath {
    constexpr TablePath(const char (&literal)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) text[i] = literal[i];
    }

    char text[Size]{};
};

/// One read-only table. `Record` is a plain struct whose fields are the columns in file order, and `KeyColumn` points
/// to its first field. Rows stay at their addresses for as long as the table lives, however the row list is sorted.
template <std::uint32_t TypeId, TablePath Path, class Record, auto KeyColumn>
class ConfigDatabase final : public IDatabase {
public:
    using Row = Record;
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().*KeyColumn)>;

    static constexpr std::uint32_t TYPE_ID = TypeId;
    static constexpr std::string_view DATA_PATH = Path.text;

    std::uint32_t TypeID() const override { return TYPE_ID; }
    std::string_view DataPath() const override { return DATA_PATH; }

    // These two are defined in TableReader.h, so that only code that loads tables pays for compiling them.
    void Load(const Assets& assets) override;
    static std::vector<Row> GetAllData(const std::vector<std::vector<std::string>>& rows);

    /// The first row with this key, or null.
    const Row* GetDataByKey(const Key& key) const {
        return Find([&](const Row& row) { return row.*KeyColumn == key; });
    }

    /// The first row with this key. A missing row is an error that names the table and the key.
    const Row& Require(const Key& key) const {
        const Row* row = GetDataByKey(key);
        if (!row) ThrowMissingRow(key);
        return *row;
    }

    /// The first row that matches, or null.
    template <class Predicate>
    const Row* Find(Predicate matches) const {
        for (const Row* row : m_datas) {
            if (matches(*row)) return row;
        }
        return nullptr;
    }

    /// The table's own row list: whoever sorts it sorts it for every later reader.
    std::vector<const Row*>& FindAll() { return m_datas; }
    const std::vector<const Row*>& FindAll() const { return m_datas; }

    /// A new list of the rows that match.
    template <class Predicate>
    std::vector<const Row*> FindAll(Predicate matches) const {
        std::vector<const Row*> found;
        for (const Row* row : m_datas) {
            if (matches(*row)) found.push_back(row);
        }
        return found;
    }

    int GetCount() const { return static_cast<int>(m_datas.size()); }

private:
    std::vector<Row> records;
    std::vector<const Row*> m_datas;
};
