#pragma once

class Playtest;

/// Goes to the main screen from wherever the game stands, by taps alone: it follows the tutorial, answers what is
/// asked, closes panels and gives up an expedition. Then it makes sure that the screen answers, by opening and closing
/// the settings. Throws, saying what is on show, when there is no way.
void FindTheWayBack(Playtest& game);
