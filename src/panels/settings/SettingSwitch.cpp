/*
 * Shows an on/off state by lighting the background and placing the knob at x = 48 for on or -48
 * for off, either at once or by a tween.
 */
#include "panels/settings/SettingSwitch.h"

#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kKnobTravel = 48;
constexpr float kSlideSeconds = 0.2F;

float KnobX(bool on) {
    return on ? kKnobTravel : -kKnobTravel;
}

}  // namespace

void SettingSwitch::Describe(Bindings<SettingSwitch>& bind) {
    bind.Field("background", &SettingSwitch::background);
    bind.Field("knob", &SettingSwitch::knob);
}

void SettingSwitch::Show(bool on) const {
    background->Object().SetActive(on);
    knob->SetLocalPosition({KnobX(on), 0, 0});
}

// The tween is returned so that the caller can act once the knob arrives.
Tween SettingSwitch::Slide(bool on) const {
    background->Object().SetActive(on);
    return Tween::MoveLocalX(*knob, KnobX(on), kSlideSeconds);
}
