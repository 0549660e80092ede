#pragma once

#include <iosfwd>

class Playtest;

/// Runs that many frames without drawing and as many again with it, and prints their cost as `name value` lines.
void RunBench(Playtest& game, int frames, std::ostream& out);
