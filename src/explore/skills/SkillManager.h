#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Singleton.h"
#include "explore/skills/SkillBase.h"

/// The buffs of the expedition under way.
class SkillManager final : public Singleton<SkillManager> {
public:
    // The moments at which explorers' skills would come into play.
    void Init() {}
    void CreateOnceSkill(SkillType /*type*/) {}
    void CheckSkillExcute(SkillType /*type*/) {}

    void ResetSkillInfomation();

    /// Steps cost power.
    bool isConsume = true;
    /// The share of a step's cost that is waived.
    int powerConsumeReduceRate = 0;
    /// The results show the winnings doubled.
    bool doubleReward = false;
    std::vector<std::unique_ptr<SkillBase>> skillList;
};
