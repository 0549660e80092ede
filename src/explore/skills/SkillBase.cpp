/*
 * Switches buffs through values of the shared SkillManager. For free steps and doubled rewards,
 * SkillAction turns a flag one way and Reset turns it back; as plain flags they do not stack, so
 * one Reset undoes repeated actions.
 */
#include "explore/skills/SkillBase.h"

#include "engine/core/Log.h"
#include "explore/skills/SkillManager.h"

void SkillConsumePower::SkillAction() {
    // The flag is inverted: false is the state with the buff.
    SkillManager::Instance().isConsume = false;
    Log::Info("------------不消耗体力移动---------------");
}

void SkillConsumePower::Reset() {
    SkillManager::Instance().isConsume = true;
    Log::Info("------------重置为消耗体力移动---------------");
}

void SkillConsumeRate::SkillAction() {
    Log::Info("------------体力消耗减少系数为0.5---------------");
}

void SkillConsumeRate::Reset() {
    SkillManager::Instance().powerConsumeReduceRate = 0;
}

void SkillDoubleReward::SkillAction() {
    SkillManager::Instance().doubleReward = true;
    Log::Info("------------奖励翻倍效果生效---------------");
}

void SkillDoubleReward::Reset() {
    SkillManager::Instance().doubleReward = false;
}
