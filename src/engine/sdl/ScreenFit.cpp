/*
 * Fits the fixed-width screen into a window, leaving even margins where the shape does not match.
 */
#include "engine/sdl/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

ScreenFit ScreenFit::In(Vec2 windowSize) {
    // At least 1, so the scale cannot become zero and be divided by.
    const Vec2 room{std::max(windowSize.x, 1.0F), std::max(windowSize.y, 1.0F)};
    const float scale = std::min(room.x / World::kScreenWidth, room.y / World::kMinScreenHeight);
    // Were the screen 100 wide and at most 120 high, a scale of 2 in a window 300 high would give
    // 120, not 150, and margins of 30.
    const Vec2 screenSize{World::kScreenWidth, std::min(std::round(room.y / scale), World::kMaxScreenHeight)};
    const Vec2 margin = (room - screenSize * scale) * 0.5F;
    return {screenSize, scale, {std::round(margin.x), std::round(margin.y)}};
}
