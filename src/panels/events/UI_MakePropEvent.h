#pragma once

#include <vector>

#include "museum/events/EffectInfo.h"
#include "panels/events/EventPanel.h"

/// Shows what a box holds, and grants it. The box has left the backpack already, so its contents are granted exactly
/// once however the panel or the game ends. Parameters: the `const BoxConfigData*`.
class UI_MakePropEvent final : public EventPanel {
public:
    static void Describe(Bindings<UI_MakePropEvent>& bind);

    void Release() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    /// Accepts.
    void OnClickDoubleLefts();

private:
    void Draw() override;
    void Grant();

    /// What is still to be granted.
    std::vector<EffectInfo> EffectInfoList;
};
