#pragma once

#include "framework/ui/UIBase.h"
#include "panels/exhibits/LevelUpCost.h"

class Image;

/// Sells an exhibit's next level, or leads to the map that yields what is missing for it. It is opened with the
/// exhibit's record and row.
class UI_UpgradeMaterials final : public UIBase {
public:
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
    /// Goes to the map that yields the item `id`, if there is one.
    void JumpToLevel(int id);

private:
    void InitComponents();
    void InitData();
    /// Works out `cost`: gold alone, or a break's materials too.
    void IsCoinOrMeails(const TreasureData& record, const TreasureUpGradeConfigData& row);
    void ShowNextLevel() const;
    void ShowMaximum() const;
    void ShowCost() const;
    void OnClickLevelUp();
    void OnClickGoGet();
    void Celebrate(bool isBreak) const;

    Ref<Image> TreasureImg;
    Ref<SceneObject> NowData, TransLine, materials, ButtonContent, StoreButton;
    /// Each holds a child for a plain level and one for a break.
    Ref<SceneObject> EffectObj, cheers;

    TreasureData* treasuredata = nullptr;
    const TreasureUpGradeConfigData* treasureUpGradedata = nullptr;
    LevelUpCost cost;
    /// The first material that is missing.
    int NeedMaterId = kOnlyGold;
    /// False for a moment after each level-up.
    bool IsOnclickRight = true;
};
