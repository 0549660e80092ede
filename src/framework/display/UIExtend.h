#pragma once

#include "engine/ui/Widget.h"

namespace UIExtend {

/// Shows an image or a text without its colours, or with them again.
inline void setGray(Widget& element, bool isGray) {
    element.grey = isGray;
}

}  // namespace UIExtend
