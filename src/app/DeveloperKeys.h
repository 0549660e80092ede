#pragma once

class Input;

/// Acts on the developer keys that were pressed in this frame; the README lists them.
void RunDeveloperKeys(const Input& input);
