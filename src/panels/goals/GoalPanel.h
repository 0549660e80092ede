#pragma once

#include <optional>

#include "framework/ui/UIBase.h"
#include "museum/player/GoalData.h"

class PlayerModule;
class UIItemGrid;
class UIItemSlot;

/// A list with the current goal of each type, those that can be claimed first. A subclass says which goals they are.
class GoalPanel : public UIBase {
public:
    static void Describe(Bindings<GoalPanel>& bind);

    void OnCreated() override;
    void Init() override;
    void Enter() override;

    void OnReset();
    void OnClickClose();
    /// Claims the row's goal, if it has been reached.
    void OnNpcGrid(UIItemSlot* selected);

protected:
    PlayerModule* mPlayerModule = nullptr;

private:
    /// The types count from 1 up to but without this.
    virtual int TypeLimit() const = 0;
    virtual std::optional<AchieveData> CurrentGoal(int type) const = 0;
    virtual void MarkClaimed(const AchieveData& goal) = 0;

    Ref<UIItemGrid> mAchieveGrid;
};
