#pragma once

#include <optional>

#include "engine/scene/Input.h"
#include "engine/sdl/ScreenFit.h"

union SDL_Event;

/// What an SDL event means to the game, if anything. SDL reports the first finger as the left mouse button.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, const ScreenFit& fit);
