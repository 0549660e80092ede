#pragma once

#include "explore/results/WinningsPanel.h"

/// The state of the expedition under way: the team, its sums, the power left and the winnings.
class UI_ExploreDetails final : public WinningsPanel {
public:
    void Init() override { SetLayer(LayerMenue::UI); }
    void Enter() override;

private:
    void ShowTeam();
    void ShowPower();
};
