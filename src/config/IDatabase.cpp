/*
 * Reports a failed lookup: a numeric key becomes text, then Fail names the table.
 */
#include "config/IDatabase.h"

#include "engine/core/Error.h"

void IDatabase::ThrowMissingRow(double key) const {
    ThrowMissingRow(fmt::format("{}", key));
}

void IDatabase::ThrowMissingRow(std::string_view key) const {
    Fail("{} has no row {}", DataPath(), key);
}
