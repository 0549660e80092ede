#pragma once

#include <string_view>

#include "engine/core/Math.h"

struct LayoutValue;

using ObjectSetter = void (*)(const LayoutValue&);

/// The setter of an attribute that every object has (x, anchor, active ...), or null for any other name.
ObjectSetter FindObjectAttribute(std::string_view name);

/// A point of a rectangle in shares from its bottom left: a name such as "top-left", or "0 1".
Vec2 ReadRectPoint(const LayoutValue& value);
