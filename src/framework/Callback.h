#pragma once

#include <functional>

/// A completion callback; it may be empty.
template <class... Values>
using Callback = std::function<void(Values...)>;
