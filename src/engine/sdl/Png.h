#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/sdl/Sdl.h"

class Assets;

/// A baked picture, with its pixels laid out as `Rgba`.
SdlPtr<SDL_Surface> LoadPng(const Assets& assets, std::string_view path);

std::string ToPng(const Bitmap& bitmap);
