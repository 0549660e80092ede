#pragma once

#include "framework/ui/UIBase.h"

/// Build mode: the visitors make way, the museum darkens, and the open stands take taps. A finger points at an empty
/// stand while there is something to put on it.
class UI_Building final : public UIBase {
public:
    static void Describe(Bindings<UI_Building>& bind);
    void Init() override;
    void Enter() override;

    void ShowNoneTable() const;
    void HineNoneTable() const { SpintFiger->Hide(); }
    /// Back to the main screen, unless the result card is up or the tutorial is asking for a tap on a stand.
    void OutUI();
    void NewGameOutUi() { OutUI(); }
    /// True without a tutorial.
    static bool IsExhibitHintHidden();

    /// Undoes what entering did to the museum. The tutorial leaves build mode after this panel has gone.
    static void RestoreMuseum() { SetBuildMode(false); }

private:
    static void SetBuildMode(bool on);

    Ref<SceneObject> SpintFiger;
};
