#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

/// Logs the clicks on its object, and can hand an event on to what lies beneath it.
class PassClickEventCom final : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    /// The next pass ends at the object of this name.
    void AddPassEventComName(std::string name) { stopEventComName = std::move(name); }

    /// Runs the hook on the handlers of every other object under the pointer, front to back.
    void PassEventCLick(const PointerEvent& event, void (PointerHandler::*hook)(const PointerEvent&));

private:
    std::string stopEventComName;
};
