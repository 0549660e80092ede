/*
 * Supplies GoalPanel with achievements: the plain type number is cast to eAchieveType, with Max as
 * the limit, and both lookup and claim go to the player module.
 */
#include "panels/goals/UI_Achieve.h"

#include "engine/scene/Bindings.h"
#include "museum/player/PlayerModule.h"

void UI_Achieve::Describe(Bindings<UI_Achieve>& bind) {
    bind.Base<GoalPanel>();
}

int UI_Achieve::TypeLimit() const {
    return static_cast<int>(eAchieveType::Max);
}

std::optional<AchieveData> UI_Achieve::CurrentGoal(int type) const {
    return mPlayerModule->getAchieveDataByType(static_cast<eAchieveType>(type));
}

void UI_Achieve::MarkClaimed(const AchieveData& goal) {
    mPlayerModule->doGetAchieveReward(goal);
}
