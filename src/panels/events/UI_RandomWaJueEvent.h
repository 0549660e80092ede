#pragma once

#include <vector>

#include "museum/events/EffectInfo.h"
#include "panels/events/EventPanel.h"

/// Tells how an event or a point on the board turned out, and pays it when the player accepts. A punishment may be
/// bought off with diamonds. Parameters: the `const EffectConfigData*`, and the event's type.
class UI_RandomWaJueEvent final : public EventPanel {
public:
    static void Describe(Bindings<UI_RandomWaJueEvent>& bind);

    /// Accepts.
    void OnClickDoubleLeft();
    /// Refuses.
    void OnClickDoubleRight();
    /// Advances the tutorial.
    void NewGameClick();

private:
    void Draw() override;
    void Pay(const std::vector<EffectInfo>& rewards);
    void CountEvent() const;

    std::vector<EffectInfo> EffectInfoList;
    int eventType = kMuseumEvent;
};
