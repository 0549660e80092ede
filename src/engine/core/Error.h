#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

/// Ends the current operation. The frame loop catches it, logs it and goes on with the next callback.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Values>
[[noreturn]] void Fail(fmt::format_string<Values...> format, Values&&... values) {
    throw Error(fmt::format(format, std::forward<Values>(values)...));
}
