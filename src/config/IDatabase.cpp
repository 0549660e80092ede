#include "config/IDatabase.h"

#include <stdexcept>

#include <fmt/core.h>

void IDatabase::ThrowMissingRow(double key) const {
    ThrowMissingRow(fmt::format("{}", key));
}

void IDatabase::ThrowMissingRow(std::string_view key) const {
    throw std::runtime_error(fmt::format("{} has no row {}", DataPath(), key));
}
