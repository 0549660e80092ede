#pragma once

#include "framework/ui/UIBase.h"

/// The catalogue: a card for every exhibit of the game, those owned first.
class UI_UpgradeTreasure final : public UIBase {
public:
    static void Describe(Bindings<UI_UpgradeTreasure>& bind);
    void Init() override;
    void Enter() override;

    void CloseBtnOnClick();
    /// The tutorial's press of the first card's button.
    void NewEnter() const;

private:
    void InitComponents();
    void Clear();
    void InitData();

    Ref<SceneObject> Content;
};
