#pragma once

#include <optional>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of blanks.
std::vector<std::string_view> Words(std::string_view text);

/// Reads the whole text as an int, long, float or double. Blanks around it and a leading "+" are allowed, and the
/// decimal separator is always a point.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);
