#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/controls/Control.h"

class Toggle;

/// Lets at most one of its toggles be on. Toggles below it join it by themselves.
class ToggleSet final : public Component {
public:
    static void Describe(Bindings<ToggleSet>& bind);

    /// A tap on the toggle that is on switches it off.
    bool allowNone = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members;
};

/// A control that a tap switches on and off. In a layout it brings an `Image` along.
class Toggle final : public Control {
public:
    static void Describe(Bindings<Toggle>& bind);

    void OnCreated() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsOn() const { return on; }
    /// Raises `onChanged` if that changes it.
    void SetOn(bool value);
    void SetGroup(ToggleSet* value);

    Signal<bool> onChanged;

private:
    void ShowState();
    void SwitchOthersOff();

    /// Shown only while it is on, and only while it is off.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    Ref<ToggleSet> group;
    bool on = false;
};
