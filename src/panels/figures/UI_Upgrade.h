#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIBase.h"

struct CharacterConfigData;

/// Raises the chosen explorer by one star for materials and gold, or leads to the map that yields what is lacking. The
/// price is paid when the star arrives, a second after the tap.
class UI_Upgrade final : public UIBase {
public:
    static void Describe(Bindings<UI_Upgrade>& bind);
    void Init() override;
    void Enter() override;

    void Reset();
    /// The view of an explorer at the top star, and the one that compares a star with the next.
    void MaxPanel();
    void MinPanel();
    void UpdatematerItem();
    /// Fills the tutorial's copy of the price.
    void SetMaterGame() const;
    /// Shows the new star, and then the price of the next.
    void EffEnter();
    void ClickEff();

    /// The player has the whole price.
    bool GetIsUpgrade() const { return GetItemId() == 0; }
    /// The first item that is lacking, or 0.
    int GetItemId() const;
    /// Empty when there is no such item.
    static std::string GetItemName(int id);

    void UpgradeBtnOnClick();
    void GainBtnOnClick();
    void CloseBtn();
    /// There is no shop; this only writes to the log.
    static void ShopBtnOnClick();

private:
    void ShowPrice(SceneObject& holder) const;
    void OfferNextStep();
    void CompleteRaise();
    bool IsAtTop() const;

    const CharacterConfigData* characterdate = nullptr;
    /// False while a raise is under way.
    bool IsClick = true;

    Ref<SceneObject> minPanel;
    Ref<SceneObject> maxPanel;
    Ref<SceneObject> MaterPanrt;
    /// The sparks that rise at the tap, the glow that lasts until the star arrives, and the cheer that greets it.
    Ref<SceneObject> EffPlayGame;
    Ref<SceneObject> EffGame1;
    Ref<SceneObject> celebration;
};
