#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

/// The tappable part of a stand. In build mode, a tap on an open stand opens its panel.
class SceneClickCom final : public Component, public PointerHandler {
public:
    static void Describe(Bindings<SceneClickCom>& bind);

    void OnCreated() override;
    /// Taps reach a stand through its collider. One that comes through the interface is only noted in the log.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnTapped() const;
};
