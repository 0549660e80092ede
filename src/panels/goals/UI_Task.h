#pragma once

#include "panels/goals/GoalPanel.h"

/// The daily tasks. Each claim counts towards the task of finishing tasks.
class UI_Task final : public GoalPanel {
public:
    static void Describe(Bindings<UI_Task>& bind);

private:
    int TypeLimit() const override;
    std::optional<AchieveData> CurrentGoal(int type) const override;
    void MarkClaimed(const AchieveData& goal) override;
};
