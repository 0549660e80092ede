#pragma once

#include <string_view>

struct LayoutValue;

using ObjectSetter = void (*)(const LayoutValue&);

/// The setter of an attribute that every object has (x, anchor, active ...), or null for any other name.
ObjectSetter FindObjectAttribute(std::string_view name);
