#pragma once

#include <cstdint>
#include <string_view>

class Assets;

/// What the registry needs to know of a table, whatever its rows look like.
class IDatabase {
public:
    IDatabase() = default;
    IDatabase(const IDatabase&) = delete;
    IDatabase& operator=(const IDatabase&) = delete;
    virtual ~IDatabase() = default;

    virtual std::uint32_t TypeID() const = 0;
    virtual std::string_view DataPath() const = 0;

    /// Replaces the rows with those of the table's resource. An error names the resource and the data row.
    virtual void Load(const Assets& assets) = 0;

protected:
    [[noreturn]] void ThrowMissingRow(double key) const;
    [[noreturn]] void ThrowMissingRow(std::string_view key) const;
};
