/*
 * Fills a grid with one goal per type and pays out the one that is tapped. The subclass supplies
 * the goals and records claims, while this class sorts, shows and rewards them. Each claim ends in
 * OnReset, which asks for all the goals again, so the list is rebuilt from the player's state.
 */
#include "panels/goals/GoalPanel.h"

#include <algorithm>

#include "config/ProgressTables.h"
#include "engine/scene/Bindings.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/UIItemGrid.h"
#include "museum/player/PlayerModule.h"
#include "panels/goals/GoalSlot.h"

void GoalPanel::Describe(Bindings<GoalPanel>& bind) {
    bind.Field("mAchieveGrid", &GoalPanel::mAchieveGrid);
    bind.Handler("OnClickClose", &GoalPanel::OnClickClose);
}

void GoalPanel::OnCreated() {
    mAchieveGrid->_OnSelect.Set([this](UIItemSlot* selected) { OnNpcGrid(selected); });
}

void GoalPanel::Init() {
    SetLayer(LayerMenue::UI);
    mPlayerModule = &Module<PlayerModule>();
}

void GoalPanel::Enter() {
    OnReset();
    PlayPopUpAnimation(Find("mainpanel"));
}

void GoalPanel::OnReset() {
    std::vector<std::shared_ptr<AchieveData>> goals;
    for (int type = 1; type < TypeLimit(); ++type) {
        // A type without a current goal gets no row. With a limit of 5, types 1 to 4 are asked.
        if (const auto goal = CurrentGoal(type)) goals.push_back(std::make_shared<AchieveData>(*goal));
    }
    // Orders by the numeric value of the status; being stable, it keeps goals of equal status in
    // order of type.
    std::ranges::stable_sort(goals, {}, &AchieveData::mStatus);
    mAchieveGrid->SetDataProvider({goals.begin(), goals.end()});
}

void GoalPanel::OnClickClose() {
    PlaySound(Click::kClose);
    UIManager::Instance().CloseUI(Layer());
}

void GoalPanel::OnNpcGrid(UIItemSlot* selected) {
    const auto* row = dynamic_cast<const GoalSlot*>(selected);
    const auto* goal = row ? row->GetItemData<AchieveData>() : nullptr;
    if (!goal || goal->mStatus != ePlayerAchieveStatus::CanReward) return;
    MarkClaimed(*goal);
    const auto currency = static_cast<ePlayerItem>(goal->mAchieveInfo->RewardType);
    UIManager::Instance().DropIcon(row->RewardIcon(), currency, static_cast<double>(row->ShownReward()));
    // Comes last, because it replaces the data that row and goal still refer to above.
    OnReset();
}
