#pragma once

#include <map>
#include <utility>

class Hands;
class Journal;
class Random;
class SceneObject;

/// Plays a board as someone who cannot see through the fog: throws the die, tries a fork's ways on in turn, and takes
/// the free refill when the power runs out.
class Traveller {
public:
    Traveller(Hands& own, Journal& kept, Random& ownChoices) : hands(own), journal(kept), choices(ownChoices) {}

    /// Does the one thing that the board waits for, or waits for the pawn.
    void Act();

    /// Off to learn how far the team gets on its own.
    bool usesTools = true;

private:
    void AnswerResults();
    SceneObject* ChooseArrow();
    void Throw();

    Hands& hands;
    Journal& journal;
    Random& choices;
    bool refilled = false;
    /// How often each arrow was taken on this trip, by the fork's cell and the arrow's place.
    std::map<std::pair<int, int>, int> taken;
};
