/*
 * Puts the buff values back to their defaults and drops the skills without calling their Reset.
 */
#include "explore/skills/SkillManager.h"

void SkillManager::ResetSkillInfomation() {
    powerConsumeReduceRate = 0;
    isConsume = true;
    doubleReward = false;
    skillList.clear();
}
