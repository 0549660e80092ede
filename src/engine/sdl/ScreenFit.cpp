#include "engine/sdl/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kScreenWidth = 750, kMinScreenHeight = 1334, kMaxScreenHeight = 1668;
}

ScreenFit ScreenFit::In(Vec2 windowSize) {
    const Vec2 room{std::max(windowSize.x, 1.0F), std::max(windowSize.y, 1.0F)};
    const float scale = std::min(room.x / kScreenWidth, room.y / kMinScreenHeight);
    const Vec2 screenSize{kScreenWidth, std::min(std::round(room.y / scale), kMaxScreenHeight)};
    const Vec2 margin = (room - screenSize * scale) * 0.5F;
    return {screenSize, scale, {std::round(margin.x), std::round(margin.y)}};
}
