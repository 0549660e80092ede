/*
 * Turns a bitmap into PNG bytes held in a string.
 */
#pragma once

#include <string>

#include "engine/render/Texture.h"

std::string ToPng(const Bitmap& bitmap);
