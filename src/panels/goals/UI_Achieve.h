#pragma once

#include "panels/goals/GoalPanel.h"

/// The achievements, which are won once in a museum's life.
class UI_Achieve final : public GoalPanel {
public:
    static void Describe(Bindings<UI_Achieve>& bind);

private:
    int TypeLimit() const override;
    std::optional<AchieveData> CurrentGoal(int type) const override;
    void MarkClaimed(const AchieveData& goal) override;
};
