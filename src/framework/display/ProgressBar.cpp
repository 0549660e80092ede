/*
 * Draws one value as a scaled image and as a percentage. SetValue updates both together, and
 * OnCreated calls it so that the widgets match the starting value.
 */
#include "framework/display/ProgressBar.h"

#include <fmt/core.h>

#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ProgressBar::Describe(Bindings<ProgressBar>& bind) {
    bind.Field("m_ImgFill", &ProgressBar::m_ImgFill);
    bind.Field("m_TxtValue", &ProgressBar::m_TxtValue);
    bind.Field("IsShowTxt", &ProgressBar::IsShowTxt);
    bind.Choice("m_MoveDir", &ProgressBar::m_MoveDir, {"Horizontal", "Vertical"});
    bind.Field("Value", &ProgressBar::m_Value);
}

void ProgressBar::SetValue(float value) {
    m_Value = value;
    const float share = Clamp01(value);
    m_ImgFill->Object().SetScale(m_MoveDir == MoveDir::Horizontal ? Vec3{share, 1, 1} : Vec3{1, share, 1});
    // The unclamped value is used and its fraction cut off: 1.25 reads "125%" over a full bar,
    // 0.999 reads "99%".
    m_TxtValue->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
    // A change of `IsShowTxt` takes effect at the next SetValue.
    m_TxtValue->Object().SetActive(IsShowTxt);
}
