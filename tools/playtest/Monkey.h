#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

class Playtest;

/// Makes random taps, drags and short waits. From the same seed and state it makes the same ones.
class Monkey {
public:
    explicit Monkey(Playtest& game);

    /// Tells whether the action was an input rather than a wait.
    bool Act();

    /// The names of the buttons that it leaves alone.
    std::vector<std::string> spared{"quitGameBtn"};

private:
    Playtest& game;
    /// A source of its own leaves the game's chances as they would be for a player making the same moves.
    Random random;
};

void RunMonkey(Playtest& game, int actions);
