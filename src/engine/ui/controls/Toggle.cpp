/*
 * Holds an on/off state, shows it with two marks and keeps the members of a group exclusive. A tap
 * ends in `SetOn`, which switches the other members off before it raises its own `onChanged`.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"

void ToggleSet::Describe(Bindings<ToggleSet>& bind) {
    bind.Field("allowNone", &ToggleSet::allowNone);
}

void Toggle::Describe(Bindings<Toggle>& bind) {
    bind.Base<Control>();
    bind.Needs<Image>();
    bind.Field("on", &Toggle::on);
    bind.Field("onMark", &Toggle::onMark);
    bind.Field("offMark", &Toggle::offMark);
    bind.Field("group", &Toggle::group);
    bind.Event("onChanged", &Toggle::onChanged);
}

void Toggle::OnCreated() {
    SetGroup(group ? group.Get() : Object().FirstAbove<ToggleSet>());
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = on && group && !group->allowNone;
    if (IsInteractable() && !mustStayOn) SetOn(!on);
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    on = value;
    ShowState();
    SwitchOthersOff();
    onChanged(value);
}

void Toggle::SetGroup(ToggleSet* value) {
    // Leaving the old group also clears out dead members, and keeps a toggle that joins the same
    // group again from being listed twice.
    if (group) std::erase_if(group->members, [this](const Ref<Toggle>& member) { return !member || member == this; });
    group = value;
    if (group) group->members.emplace_back(this);
    SwitchOthersOff();
}

void Toggle::ShowState() {
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::SwitchOthersOff() {
    if (!on || !group) return;
    // Works on a copy because `onChanged` handlers may change the membership. Each `SetOn(false)`
    // comes back to this method and stops at its first line, as that toggle is now off.
    for (const Ref<Toggle>& member : std::vector(group->members)) {
        if (member && member != this) member->SetOn(false);
    }
}
