#pragma once

#include "panels/events/EventPanel.h"

struct EventConfigData;

/// Asks the question of the event manager's current event, and opens the outcome of the answer.
/// Parameters: the event's type, `kMuseumEvent` or `kExploreEvent`.
class UI_RandomEvent final : public EventPanel {
public:
    static void Describe(Bindings<UI_RandomEvent>& bind);

    void OnClickDoubleLeft();
    void OnClickDoubleRight();

private:
    void Draw() override;
    void Answer(int effectKey);

    const EventConfigData* EventMode = nullptr;
    int EventType = 0;
};
