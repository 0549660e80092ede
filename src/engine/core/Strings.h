#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of blanks.
std::vector<std::string_view> Words(std::string_view text);

/// Takes the first character off non-empty UTF-8 text, or the bytes up to where it breaks off and none: a stray or
/// missing continuation byte, an overlong form, a surrogate or a value past U+10FFFF.
std::optional<char32_t> TakeUtf8Character(std::string_view& text);

/// The characters of UTF-8 text; none where any of it is not UTF-8.
std::optional<std::u32string> Utf8Characters(std::string_view text);

/// Reads the whole text as an int, long, float or double. Blanks around it and a leading "+" are allowed, and the
/// decimal separator is always a point.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);
