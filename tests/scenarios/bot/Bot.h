#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Random.h"
#include "scenarios/bot/Collector.h"
#include "scenarios/bot/Curator.h"
#include "scenarios/bot/Hands.h"
#include "scenarios/bot/Journal.h"
#include "scenarios/bot/TeamLeader.h"
#include "scenarios/bot/Traveller.h"

/// A keen player. It reads the game's state as a person reads the screen, and acts by taps and
/// drags alone. Its round is: run every errand in the museum, watch the visitors for a while, go on an expedition.
class Bot {
public:
    /// Sits through the start-up of a game that has just been launched.
    Bot(Playtest& played, std::uint64_t seed);

    /// Plays until `done` holds or the game is `minutes` old. A tap that cannot be made throws.
    void PlayUntil(double minutes, const std::function<bool()>& done = IsComplete);
    /// Does nothing but travel that map without tools, and tells how the trips went.
    Pacing::Trips Commute(int map, int trips);

    /// The museum is at its top level, every stand is filled, and every map and exhibit is won.
    static bool IsComplete();
    /// Nothing covers the main screen.
    static bool IsAtHome();
    const Pacing& GetPacing() const { return journal.GetPacing(); }

private:
    /// Deals with whatever is on the screen, or else calls `atHome`.
    void Act(const std::function<void()>& atHome);
    void AnswerPopUp(std::string_view popUp);
    void CloseFrontPanel();
    void GoRound();
    int ChooseMap();
    void WatchVisitors();
    bool RunErrand();

    Playtest& game;
    Random choices;
    Journal journal;
    Hands hands{game, journal};
    Collector collector{hands};
    Curator curator{hands};
    TeamLeader leader{hands};
    Traveller traveller{hands, journal, choices};
    bool hasWatched = false;
};
