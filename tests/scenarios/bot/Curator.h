#pragma once

#include <vector>

class Hands;

/// Looks after the museum: puts the best exhibits on show and spends gold and diamonds. Each errand starts on the main
/// screen, may leave panels open, and tells whether there was anything to do.
class Curator {
public:
    explicit Curator(Hands& own) : hands(own) {}

    bool PlaceExhibit();
    /// Raises the exhibits that give most for their price, for as long as the gold lasts.
    bool RaiseExhibits();
    /// Buys ticket price and equipment when they are cheap beside the exhibits' levels.
    bool RaiseBars();
    bool BuyImprovement();
    bool RaiseVisitors();

    /// Both list a map, open or not, once for each exhibit that leads there.
    static std::vector<int> MapsWithNewExhibits();
    static std::vector<int> MapsWithNeededMaterials();

private:
    Hands& hands;
};
