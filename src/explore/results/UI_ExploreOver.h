#pragma once

#include "explore/results/WinningsPanel.h"

/// The end of an expedition, with its winnings and the way home. It takes one argument, whether the power ran out; then
/// it also offers a free refill, after which the expedition goes on.
class UI_ExploreOver final : public WinningsPanel {
public:
    static void Describe(Bindings<UI_ExploreOver>& bind);
    void Init() override;
    void Enter() override;

private:
    void OfferRefill();
    void DeclineRefill();
    void Refill();
    void GoHome();
};
