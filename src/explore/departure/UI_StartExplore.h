#pragma once

#include "framework/ui/UIBase.h"

class Text;
struct ItemConfigData;
struct MapControlConfigData;

/// The preparation of an expedition: what the chosen map yields and asks for, and the team of three. It stores the
/// team's sums, which the board goes by, and sets off.
class UI_StartExplore final : public UIBase {
public:
    static void Describe(Bindings<UI_StartExplore>& bind);
    void Init() override;
    void Enter() override;

    void Reset();
    /// Shows the chosen map.
    void materialsPanelEnter();
    /// Fills a copy of the map's details, given its row of items.
    void SetMaterialsPanel(SceneObject& trs) const;
    /// Redraws the team and stores its sums.
    void UpdateConfiguration();

    static int GetHpZong();
    static int GetAttack();
    static int GetWatch();
    static const ItemConfigData* GetItemDate(int produce);
    /// Every slot is filled.
    static bool IsStartGame();

    void StartBtnOnClick();
    void configurationBtnOnClick();
    void CloseBtnOnClick();
    void sureCloseBtnOnClick();
    void anewBtnOnClick() { sureCloseBtnOnClick(); }
    void PlayItem1OnClick() { ChooseMember(0); }
    void PlayItem2OnClick() { ChooseMember(1); }
    void PlayItem3OnClick() { ChooseMember(2); }

private:
    static void ChooseMember(int slot);
    void ShowMembers();

    Ref<SceneObject> explorePanel;
    Ref<SceneObject> materialsPanel;
    /// The notice that the team is incomplete.
    Ref<SceneObject> surePanel;
    /// The members' descriptions and the area that they take.
    Ref<Text> contentText;
    Ref<SceneObject> Content;
    const MapControlConfigData* mapDate = nullptr;
};
