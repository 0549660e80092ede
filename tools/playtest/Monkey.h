#pragma once

class Playtest;

/// Makes random taps, drags and short waits, but never touches the button that quits the game. From the same seed and
/// state it makes the same ones.
void RunMonkey(Playtest& game, int actions);
