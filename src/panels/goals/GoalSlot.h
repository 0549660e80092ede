#pragma once

#include <cstdint>
#include <string>

#include "framework/widgets/UIItemSlot.h"

class Button;
class Image;
class Slider;
class Text;
struct AchieveConfigData;
struct AchieveData;

/// One row of a goal list: what to reach, how far the player has come, the reward and the button that claims it.
class GoalSlot : public UIItemSlot {
public:
    static void Describe(Bindings<GoalSlot>& bind);

    void OnReset() override;

    static std::string getStrAchieveDesc(const AchieveData& data);

    /// What the row promises, which is what its claim pays even if the museum has gained a level since.
    std::int64_t ShownReward() const { return shownReward; }
    /// Where the reward flies from.
    const SceneObject& RewardIcon() const { return *mSkeGold; }

private:
    virtual std::int64_t RewardOf(const AchieveConfigData& goal) const = 0;
    void ShowStatus(const AchieveData& data);

    Ref<Text> mTxtAchieveDesc;
    Ref<Slider> progress;
    Ref<SceneObject> mSkeGold;
    Ref<SceneObject> mSkeDiamond;
    Ref<Text> mTxtRewardValue;
    Ref<Button> mBtn;
    Ref<Image> mImageBtn;
    Ref<Text> mTxtBtn;
    Ref<SceneObject> claimableLook;
    std::int64_t shownReward = 0;
};

/// The row of an achievement, which pays what its table says.
class AchieveSlot final : public GoalSlot {
public:
    static void Describe(Bindings<AchieveSlot>& bind);

private:
    std::int64_t RewardOf(const AchieveConfigData& goal) const override;
};

/// The row of a daily task, whose gold grows with the museum's level. Its claim counts as a finished task.
class AchieveSlot1 final : public GoalSlot {
public:
    static void Describe(Bindings<AchieveSlot1>& bind);

    void OnClickItem() override;

private:
    std::int64_t RewardOf(const AchieveConfigData& goal) const override;
};
