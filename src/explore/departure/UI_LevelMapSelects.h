#pragma once

#include "framework/ui/UIBase.h"

/// Offers the maps that the player has opened. Choosing one opens the expedition's preparation over it.
class UI_LevelMapSelects final : public UIBase {
public:
    /// Leaves the board for the museum, and opens this panel there.
    static void ReturnFromExpedition();

    void Init() override;
    void Enter() override;
    void Release() override;

    void AddLevelSelectEffect(SceneObject& parent);
    void RemoveLevelSelectEffect();

private:
    static void Choose(int map);
    static void Close();

    Ref<SceneObject> levelSelectedEffect;
};
