/*
 * Supplies GoalPanel with tasks: the plain type number is cast to eTaskType, with Max as the
 * limit, and both lookup and claim go to the player module.
 */
#include "panels/goals/UI_Task.h"

#include "engine/scene/Bindings.h"
#include "museum/player/PlayerModule.h"

void UI_Task::Describe(Bindings<UI_Task>& bind) {
    bind.Base<GoalPanel>();
}

int UI_Task::TypeLimit() const {
    return static_cast<int>(eTaskType::Max);
}

std::optional<AchieveData> UI_Task::CurrentGoal(int type) const {
    return mPlayerModule->getTaskDataByType(static_cast<eTaskType>(type));
}

void UI_Task::MarkClaimed(const AchieveData& goal) {
    mPlayerModule->doGetTaskReward(goal);
}
