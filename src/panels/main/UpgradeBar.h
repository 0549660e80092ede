#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Button;
class Image;
class Rig;
class Slider;
class Text;

/// One of the main screen's two levels that gold buys: its number, its progress and its price, in colour while the
/// player can pay and in grey otherwise.
class UpgradeBar final : public Component {
public:
    /// What the table says of the level that the bar stands at.
    struct Step {
        static constexpr int kNone = -1;

        int level = 0;
        bool isLast = false;
        /// The price of the next level, or `kNone`.
        double cost = 0;
        /// The slider's fill; `kNone` hides it.
        float progress = 0;
    };

    static void Describe(Bindings<UpgradeBar>& bind);

    void ShowStep(const Step& step, bool affordable, bool needUpdateSlider);

    /// Fills the slider a little at a time; a full one then starts empty again. It never runs backwards.
    void setSliderAnimation(float inValue);

    /// The gleam on the button, which is shown while the bar is affordable.
    Ref<Rig> highlight;
    /// Only ever copied.
    Ref<Rig> clickEffect;

private:
    void ShowProgress(float progress, bool needUpdateSlider);
    void ShowLook(bool affordable);
    Routine updateSlider(float inValue);

    /// The coloured sprites that differ between the two bars.
    std::string titleSprite;
    std::string upSprite;

    Ref<Button> button;
    Ref<Image> background;
    Ref<Image> titleImage;
    Ref<Image> upIcon;
    Ref<Image> sliderFront;
    Ref<Image> sliderBack;
    Ref<Slider> slider;
    Ref<Text> titleText;
    Ref<Text> levelText;
    Ref<Text> bonusText;
    Ref<Text> costText;
    Ref<SceneObject> greyPlaceholder;
};
