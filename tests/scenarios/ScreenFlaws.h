#pragma once

#include <string>
#include <vector>

/// What a careful eye would hold against the interface as it stands, one line a flaw: a picture that is blank, words
/// that are cut off, too small, on top of others or not in the font, and a button that is too small for a finger.
std::vector<std::string> ScreenFlaws();
