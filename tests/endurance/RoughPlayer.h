#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/Monkey.h"

/// A monkey that now and then also does what a device does to a game: taps that arrive together, a stalled frame,
/// going to the background, a window of another shape and, if allowed, a restart.
class RoughPlayer {
public:
    RoughPlayer(Playtest& game, std::uint64_t seed);

    /// Goes on until it has made that many taps and drags.
    void Play(int inputs);

    /// How often each panel came into view, and each map's board.
    const std::map<std::string, int>& Seen() const { return seen; }

    bool mayRestart = false;

private:
    void PressOn();
    void Disturb();
    void TapTwiceInOneFrame();
    void Look();

    Playtest& game;
    Random random;
    Monkey monkey;
    std::vector<std::string> inView;
    std::map<std::string, int> seen;
};
