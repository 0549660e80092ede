#pragma once

enum class SkillType { SKILL_CONSUME_POWER, SKILL_CONSUME_RATE, SKILL_DOUBLE_REWARD };

/// A buff that lasts for an expedition. No explorer has one yet.
class SkillBase {
public:
    virtual ~SkillBase() = default;

    virtual void SkillAction() {}
    virtual void Reset() {}

    const int SkillID;
    const bool IsOnce;
    const SkillType skillType;

protected:
    SkillBase(int id, bool once, SkillType type) : SkillID(id), IsOnce(once), skillType(type) {}
};

/// Steps cost no power.
class SkillConsumePower final : public SkillBase {
public:
    SkillConsumePower() : SkillBase(10001, true, SkillType::SKILL_CONSUME_POWER) {}
    void SkillAction() override;
    void Reset() override;
};

/// Announces cheaper steps.
class SkillConsumeRate final : public SkillBase {
public:
    SkillConsumeRate() : SkillBase(10002, false, SkillType::SKILL_CONSUME_RATE) {}
    void SkillAction() override;
    void Reset() override;
};

/// The results show the winnings doubled.
class SkillDoubleReward final : public SkillBase {
public:
    SkillDoubleReward() : SkillBase(10003, false, SkillType::SKILL_DOUBLE_REWARD) {}
    void SkillAction() override;
    void Reset() override;
};
