#pragma once

class Hands;

/// Picks up what costs nothing. Each errand starts on the main screen, may leave panels open, and tells whether there
/// was anything to do.
class Collector {
public:
    explicit Collector(Hands& own) : hands(own) {}

    bool SignIn();
    bool ClaimGoals();
    bool SpinWheel();
    bool OpenBox();

private:
    Hands& hands;
};
