#pragma once

#include "framework/ui/UIBase.h"

struct LevelUpCost;
struct TreasureData;
struct TreasureUpGradeConfigData;

/// Sells an exhibit's next level, or leads to the map that yields what is missing for it. It is opened with the
/// exhibit's record and row.
class UI_UpgradeMaterials final : public UIBase {
public:
    static constexpr const char* kMapClosed = "当前关卡未开启!";
    /// What `JumpToLevel` takes for an item when only gold is missing.
    static constexpr int kOnlyGold = -1;

    static void Describe(Bindings<UI_UpgradeMaterials>& bind);
    void Init() override;
    void Enter() override;

    /// Takes the materials of that BreakItem row, if there is one, and the gold, and raises the level. It does not ask
    /// whether the player has them.
    void UpTreasureLevel(int breakItemsId, int expendCoinCount);
    /// The tutorial's level-up, which is never refused for its price.
    void NewUpTreasureLevel();
    void BackTreasureUpGrade();
    /// Goes to the map that yields the item `id`.
    void JumpToLevel(int id);

private:
    void InitData();
    void ShowNextLevel() const;
    void ShowMaximum() const;
    void ShowCost(const LevelUpCost& cost) const;
    void OnClickLevelUp();
    void Celebrate(bool isBreak) const;
    bool IsAtMaximum() const;

    TreasureData* treasuredata = nullptr;
    const TreasureUpGradeConfigData* treasureUpGradedata = nullptr;
    bool IsOnclickRight = true;
};
