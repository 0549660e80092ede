/*
 * Fills a goal row from its AchieveData and remembers the reward it displayed. OnReset drives the
 * work: it writes the description and progress, asks the subclass for the sum through RewardOf,
 * and leaves the button to ShowStatus. The two subclasses differ in how RewardOf counts, and
 * AchieveSlot1 also reports a finished task after the base class has handled the click.
 */
#include "panels/goals/GoalSlot.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/ProgressTables.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/ResourceManager.h"
#include "museum/player/PlayerModule.h"

namespace {

constexpr std::int64_t kTaskGoldPerLevel = 6000;

bool Pays(const AchieveConfigData& goal, ePlayerItem currency) {
    return goal.RewardType == static_cast<int>(currency);
}

std::string Short(std::int64_t number) {
    return GameModuleManager::CountToKorM(static_cast<double>(number));
}

float ShareReached(const AchieveData& data) {
    const std::int64_t needed = data.mAchieveInfo->NeedCount;
    // The first test also covers a goal that needs 0, so the division never sees a zero divisor.
    // The casts keep the fraction: 3 of 4 gives 0.75, while 5 of 4 gives 1.
    return data.mPlayerCount >= needed ? 1 : static_cast<float>(data.mPlayerCount) / static_cast<float>(needed);
}

}  // namespace

void GoalSlot::Describe(Bindings<GoalSlot>& bind) {
    bind.Base<UIItemSlot>();
    bind.Field("mTxtAchieveDesc", &GoalSlot::mTxtAchieveDesc);
    bind.Field("progress", &GoalSlot::progress);
    bind.Field("mSkeGold", &GoalSlot::mSkeGold);
    bind.Field("mSkeDiamond", &GoalSlot::mSkeDiamond);
    bind.Field("mTxtRewardValue", &GoalSlot::mTxtRewardValue);
    bind.Field("mBtn", &GoalSlot::mBtn);
    bind.Field("mImageBtn", &GoalSlot::mImageBtn);
    bind.Field("mTxtBtn", &GoalSlot::mTxtBtn);
    bind.Field("claimableLook", &GoalSlot::claimableLook);
}

void GoalSlot::OnReset() {
    UIItemSlot::OnReset();
    const auto* data = GetItemData<AchieveData>();
    // A row without data returns here, so its widgets and shownReward keep their former values.
    if (!data) return;
    const AchieveConfigData& goal = *data->mAchieveInfo;
    mTxtAchieveDesc->SetText(getStrAchieveDesc(*data));
    progress->SetValue(ShareReached(*data));
    mSkeGold->SetActive(Pays(goal, ePlayerItem::Gold));
    mSkeDiamond->SetActive(Pays(goal, ePlayerItem::Diamond));
    // Worked out once per reset, so the text and ShownReward() agree even if RewardOf would give
    // another sum later.
    shownReward = RewardOf(goal);
    mTxtRewardValue->SetText(Short(shownReward));
    ShowStatus(*data);
}

std::string GoalSlot::getStrAchieveDesc(const AchieveData& data) {
    const AchieveConfigData& goal = *data.mAchieveInfo;
    // The count is capped at the goal, so 12 against a goal of 10 is passed on as 10. The needed
    // number is used twice: in full inside the localised sentence, and through Short in the
    // brackets.
    return fmt::format("{}({}/{})", Localised(goal.AchieveStrIndex, std::to_string(goal.NeedCount)),
                       Short(std::min(data.mPlayerCount, goal.NeedCount)), Short(goal.NeedCount));
}

void GoalSlot::ShowStatus(const AchieveData& data) {
    const bool claimable = data.mStatus == ePlayerAchieveStatus::CanReward;
    const bool done = data.mStatus == ePlayerAchieveStatus::Done;
    // A status that is neither CanReward nor Done takes the third sprite. It shares the
    // "str_receive" label with a claimable row, but its button cannot be pressed.
    const char* sprite = claimable ? "ui_cj_bt_01" : (done ? "ui_cj_bt_02" : "ui_cj_bt_03");
    mImageBtn->SetSprite(ResourceManager::Instance().GetSpriteResource(sprite, ResourceType::UI));
    mTxtBtn->SetKey(done ? "str_done" : "str_receive");
    mBtn->SetInteractable(claimable);
    claimableLook->SetActive(claimable);
}

void AchieveSlot::Describe(Bindings<AchieveSlot>& bind) {
    bind.Base<GoalSlot>();
}

std::int64_t AchieveSlot::RewardOf(const AchieveConfigData& goal) const {
    return goal.RewardValue;
}

void AchieveSlot1::Describe(Bindings<AchieveSlot1>& bind) {
    bind.Base<GoalSlot>();
}

// The panel claims the row as it is selected and draws the list again. The finished task is counted after that, so its
// own row shows it when the list is drawn the next time.
void AchieveSlot1::OnClickItem() {
    GoalSlot::OnClickItem();
    Module<PlayerModule>().addTask(eTaskType::Every_N, 1);
}

std::int64_t AchieveSlot1::RewardOf(const AchieveConfigData& goal) const {
    // Only gold grows with the level: at level 5 a gold reward of 1000 becomes 1000 + 5 * 6000 =
    // 31000. For another currency levels is 0 and the table value stands. The constant is 64 bits
    // wide, so the product is too.
    const int levels = Pays(goal, ePlayerItem::Gold) ? Module<PlayerModule>().AccountLvl() : 0;
    return goal.RewardValue + levels * kTaskGoldPerLevel;
}
