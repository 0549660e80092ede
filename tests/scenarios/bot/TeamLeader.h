#pragma once

class Hands;

/// Raises the explorers and sets off with the best three. Each errand starts on the main screen.
class TeamLeader {
public:
    explicit TeamLeader(Hands& own) : hands(own) {}

    /// Tells whether a star could be paid for.
    bool RaiseStar();
    void SetOff(int map);

private:
    void PickTeam();

    Hands& hands;
};
