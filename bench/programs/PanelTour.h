#pragma once

class Playtest;

/// Opens the panels one after another, each for the first time, from the museum's main screen and then on a board.
/// Reports for each the main thread's time in the costliest frame from the tap until the panel has come to rest.
void TourPanels(Playtest& game);
