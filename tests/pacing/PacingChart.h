#pragma once

#include <span>
#include <string>

struct Pacing;

/// An SVG of museum level, exhibits and gold over the hours of play, with a line for each play-through.
std::string DrawPacingChart(std::span<const Pacing> plays);
