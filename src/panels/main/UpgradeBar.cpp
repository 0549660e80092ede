/*
 * Draws one upgrade bar from a Step and a flag for whether the player can pay. ShowStep writes the
 * texts, then ShowProgress sets or fills the slider, and ShowLook switches all sprites and colours
 * between the normal and the grey set. A fill runs as a routine over many frames, so whatever sets
 * the slider anew must stop that routine first.
 */
#include "panels/main/UpgradeBar.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "framework/display/Utils.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/ResourceManager.h"

namespace {

// Thirty steps of 0.01 seconds make a fill last about 0.3 seconds, or longer if frames are slower
// than a step.
constexpr int updateLoopCount = 30;
constexpr float kSliderStepSeconds = 0.01F;
/// From where a progress counts as full: when it is set at once, and at the end of a fill.
constexpr float kFull = 0.9999F;
constexpr float kFilled = 0.99999F;

// One complete set of what changes with affordability; the suffix is added to the name of every
// sprite, the other fields are HTML colours.
struct Look {
    const char* spriteSuffix;
    const char* title;
    const char* level;
    const char* cost;
    const char* costOutline;
};

constexpr Look kAffordable{"", "#643227", "#c36527", "#cc5006", "#fff6b8"};
// With this suffix "ui_main_xinxi_di" becomes "ui_main_xinxi_di_hui", so each sprite needs a grey
// twin under that name.
constexpr Look kTooDear{"_hui", "#464646", "#5f5f5f", "#5c5c5c", "#dfdfdf"};

}  // namespace

void UpgradeBar::Describe(Bindings<UpgradeBar>& bind) {
    bind.Field("titleSprite", &UpgradeBar::titleSprite);
    bind.Field("upSprite", &UpgradeBar::upSprite);
    bind.Field("button", &UpgradeBar::button);
    bind.Field("background", &UpgradeBar::background);
    bind.Field("titleImage", &UpgradeBar::titleImage);
    bind.Field("upIcon", &UpgradeBar::upIcon);
    bind.Field("sliderFront", &UpgradeBar::sliderFront);
    bind.Field("sliderBack", &UpgradeBar::sliderBack);
    bind.Field("slider", &UpgradeBar::slider);
    bind.Field("titleText", &UpgradeBar::titleText);
    bind.Field("levelText", &UpgradeBar::levelText);
    bind.Field("bonusText", &UpgradeBar::bonusText);
    bind.Field("costText", &UpgradeBar::costText);
    bind.Field("highlight", &UpgradeBar::highlight);
    bind.Field("greyPlaceholder", &UpgradeBar::greyPlaceholder);
    bind.Field("clickEffect", &UpgradeBar::clickEffect);
}

void UpgradeBar::ShowStep(const Step& step, bool affordable, bool needUpdateSlider) {
    // The two "Max" texts are independent: this one follows isLast, the one for the cost follows a
    // missing cost.
    levelText->SetText(Localised("str_lv") + (step.isLast ? "Max" : std::to_string(step.level)));
    costText->SetText(step.cost == Step::kNone ? "Max" : GameModuleManager::CountToKorM(step.cost));
    ShowProgress(step.progress, needUpdateSlider);
    ShowLook(affordable);
}

void UpgradeBar::ShowProgress(float progress, bool needUpdateSlider) {
    // A step without progress hides the slider and leaves its value alone.
    slider->Object().SetActive(progress != Step::kNone);
    if (progress == Step::kNone) return;
    if (needUpdateSlider) return setSliderAnimation(progress);
    // A fill still running would go on adding its steps to the value set below.
    StopRoutines();
    // A full bar is shown as empty, the same state in which a finished fill leaves it.
    slider->SetValue(progress > kFull ? 0 : progress);
}

void UpgradeBar::ShowLook(bool affordable) {
    const Look& look = affordable ? kAffordable : kTooDear;
    const auto dress = [&look](Image& image, const std::string& sprite) {
        image.SetSprite(ResourceManager::Instance().GetSpriteResource(sprite + look.spriteSuffix, ResourceType::UI));
    };
    // The button goes dead along with the grey look, so the look and what a tap can do stay
    // together.
    button->SetInteractable(affordable);
    dress(*background, "ui_main_xinxi_di");
    dress(*titleImage, titleSprite);
    dress(*sliderFront, "ui_main_jindu_click");
    dress(*sliderBack, "ui_main_jindu_normal");
    dress(*upIcon, upSprite);
    titleText->color = bonusText->color = Utils::ParseHtmlColor(look.title);
    levelText->color = Utils::ParseHtmlColor(look.level);
    costText->color = Utils::ParseHtmlColor(look.cost);
    costText->outline = Utils::ParseHtmlColor(look.costOutline);
    highlight->Object().SetActive(affordable);
    greyPlaceholder->SetActive(!affordable);
}

void UpgradeBar::setSliderAnimation(float inValue) {
    // Fills only go up; a lower target changes nothing and lets a running fill finish.
    if (inValue < slider->Value()) return;
    // Two fills at once would add up and overshoot.
    StopRoutines();
    StartRoutine(updateSlider(inValue));
}

Routine UpgradeBar::updateSlider(float inValue) {
    // The step is fixed at the start: from 0.4 to 1 it is 0.02, added thirty times.
    const float step = (inValue - slider->Value()) / updateLoopCount;
    for (int done = 0; done < updateLoopCount; ++done) {
        slider->SetValue(slider->Value() + step);
        co_await Seconds{kSliderStepSeconds};
    }
    // The target is tested, not the slider, whose many small additions may end a hair below it.
    if (inValue >= kFilled) slider->SetValue(0);
}
