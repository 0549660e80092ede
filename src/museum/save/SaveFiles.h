#pragma once

/// Reads each of the four save files that exists, and throws at the first bad one. Start-up does this before any
/// module loads, because loading one file can already rewrite it or another.
void CheckSaveFiles();
