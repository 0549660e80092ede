#pragma once

#include "framework/ui/UIBase.h"

struct ShowTableData;

/// The stand panel: what is on a stand, and the exhibits in store that may go there. It is opened with the stand's
/// record, and only hidden between uses.
class UI_ChangeBuilinding final : public UIBase {
public:
    static void Describe(Bindings<UI_ChangeBuilinding>& bind);
    void Init() override;
    void Enter() override;

    void CloseBuilding();
    /// For the tutorial: places the first exhibit that an empty stand is offered.
    void NewClick() const;

private:
    void InitComponents();
    void Clear();
    void InitData();
    void ShowOccupied();
    void ListCandidates(SceneObject& list, int coins, int influence) const;

    const ShowTableData* exhibition = nullptr;
    /// The page for an occupied stand and that for an empty one, and their lists.
    Ref<SceneObject> ContentOne, ContentTwo;
    Ref<SceneObject> ContentChildOne, ContentChildTwo;
};
