/*
 * Works toggles, sliders, text inputs and scroll views through simulated pointer and keyboard
 * events, then checks both their state and what they reported. Callbacks made by Note collect
 * names, and Heard returns those gathered since it was last asked, so an empty string means that
 * nothing was reported in between. The Scrolling fixture shares one list among its tests, while
 * the others build a panel of their own. Points count from the middle of the screen.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "support/PointerTest.h"

namespace {

using Controls = PointerTest;

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    SceneObject& panel = Show(R"(<ToggleSet>
        <Toggle name='A' w='100' h='100' on='true' onMark='@Mark'><Object name='Mark'/></Toggle>
        <Toggle name='B' x='200' w='100' h='100' onMark='@Mark'><Object name='Mark'/></Toggle>
    </ToggleSet>)");
    panel.Find<Toggle>("A").onChanged.Set(Note("A"));
    panel.Find<Toggle>("B").onChanged.Set(Note("B"));
    Tap({200, 0});
    Tap({200, 0});
    // The first tap turns A off and B on, and each reports once. The second tap on B does nothing,
    // because the set must keep one toggle on.
    EXPECT_EQ(Heard(), "A B");
    EXPECT_FALSE(panel.Find("A/Mark").IsActive());
    EXPECT_TRUE(panel.Find("B/Mark").IsActive());

    panel.Find<ToggleSet>("ToggleSet").allowNone = true;
    Tap({200, 0});
    EXPECT_FALSE(panel.Find<Toggle>("B").IsOn());
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    SceneObject& panel = Show(R"(<Slider w='200' h='30' max='10' bar='@Bar' handle='@Knob'>
        <Image name='Bar' anchor='fill'/><Object name='Knob'/></Slider>)");
    auto& slider = panel.Find<Slider>("Slider");
    Press({-50, 0});
    // The slider reaches from -100 to 100, so -50 is a quarter of the way: 2.5 of 10.
    EXPECT_FLOAT_EQ(slider.Value(), 2.5F);
    EXPECT_FLOAT_EQ(panel.Find<Image>("Bar").Fill(), 0.25F);
    EXPECT_FLOAT_EQ(panel.Find("Knob").LocalPosition().x, -50);
    // Far outside the slider the press still holds, and the value stops at the maximum.
    MoveTo({300, 200});
    EXPECT_EQ(slider.Value(), 10);

    slider.onChanged.Set(Note("changed"));
    // 99 is cut to 10, which is already the value, so nothing is reported. NaN falls back to 0 and
    // does count as a change.
    slider.SetValue(99);
    EXPECT_EQ(Heard(), "");
    slider.SetValue(NAN);
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(Heard(), "changed");
}

TEST_F(Controls, ATextInputTakesTheKeyboardOnlyWhileSelected) {
    SceneObject& panel = Show("<TextInput w='200' h='90' text='1'><Text/></TextInput>");
    const auto type = [&](const char* text) { Post({.kind = InputEvent::Kind::Text, .text = text}); };
    type("x");
    Tap({0, 0});
    type("2宝");
    // Removes the whole last character, although it takes up three bytes in UTF-8. The "x" and "y"
    // are typed while the field isn't selected and must leave no trace.
    Post({.kind = InputEvent::Kind::Key, .text = "Backspace"});
    Tap({0, 300});
    type("y");
    EXPECT_EQ(panel.Find<TextInput>("TextInput").GetText(), "12");
    EXPECT_EQ(panel.Find<Text>("Text").GetText(), "12");
}

/// Ten rows of 100 in a window of 400.
class Scrolling : public PointerTest {
protected:
    Scrolling() {
        // The body runs after the members have been initialised, so panel is already built here.
        // The members below depend on their order too, as content and view are looked up in panel.
        for (Button* row : panel.AllBelow<Button>()) row->onClick.Set(Note(row->Object().name));
    }

    // How far the content's top has moved above the window's top edge, which lies 200 above the
    // middle. The ten rows make 1000, so the range is 0 to 600.
    float Offset() { return content.WorldRect().max.y - OnScreen({0, 200}).y; }

    SceneObject& panel = Show(R"(<ScrollView w='300' h='400'><Stack name='Content' anchor='fill-x' fit='true'>
        <Repeat count='10'><Button name='Row$i' w='300' h='100'/></Repeat></Stack></ScrollView>)");
    SceneObject& content = panel.Find("Content");
    ScrollView& view = panel.Find<ScrollView>("ScrollView");
};

TEST_F(Scrolling, ADragMovesTheListInsteadOfClicking) {
    Press({0, 150});
    // A shift of 5 pixels still counts as a click.
    Release({0, 155});
    EXPECT_EQ(Heard(), "Row1");

    Pull({0, -50}, {0, 100});
    // Holding still before letting go takes the speed out of the drag, so the list stays at 150, a
    // quarter of 600.
    world.Wait(0.5F);
    Release({0, 100});
    world.Wait(1);
    EXPECT_EQ(Heard(), "");
    EXPECT_NEAR(Offset(), 150, 0.1);
    EXPECT_NEAR(view.NormalisedPosition(), 0.25, 0.001);

    // With the content 150 up, y = 190 is 160 below its top and so in Row2. The tap at 210 would
    // meet Row2 as well, but lies above the window and must not click.
    Tap({0, 190});
    Tap({0, 210});
    EXPECT_EQ(Heard(), "Row2");
}

TEST_F(Scrolling, AFlickCoastsUntilItIsCaught) {
    Pull({0, -50}, {0, 50});
    Release({0, 50});
    world.Step(3);
    // The drag itself accounts for only 100, so whatever goes beyond that comes from the coasting.
    EXPECT_GT(Offset(), 150);
    // This tap stops the list and is used up by doing so: the row beneath it must not click.
    Tap({0, 0});
    const float caughtAt = Offset();
    world.Wait(1);
    EXPECT_EQ(Offset(), caughtAt);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Scrolling, BothEndsGiveWayAndSpringBack) {
    Pull({0, 150}, {0, -50});
    // Pulled 200 past the start, the list follows by less than half of that, then returns to 0
    // once released.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    Release({0, -50});
    world.Wait(1);
    EXPECT_EQ(Offset(), 0);

    // The drag covers 490 of the 600, and the flick has to bring the list the rest of the way to
    // its end.
    Pull({0, -190}, {0, 300});
    Release({0, 300});
    world.Wait(2);
    EXPECT_EQ(Offset(), 600);
}

TEST_F(Scrolling, TheWheelAndShorterContentStayWithinTheEnds) {
    Post({InputEvent::Kind::Scroll, {0, 0}, 1});
    EXPECT_EQ(Offset(), 0);
    Post({InputEvent::Kind::Scroll, {0, 0}, -50});
    EXPECT_EQ(Offset(), 600);
    for (int i = 0; i < 5; ++i) content.Child(i).Hide();
    world.Step();
    // Five rows are left, 500 in a window of 400, so the offset has to drop from 600 to the new
    // end at 100.
    EXPECT_EQ(Offset(), 100);
}

TEST_F(Controls, AHorizontalViewScrollsFromTheLeft) {
    SceneObject& panel =
        Show("<ScrollView direction='horizontal' w='200' h='100'><Object name='Content' w='600'/></ScrollView>");
    Pull({50, 0}, {-50, 0});
    // The content is 400 wider than the view, so a drag of 100 to the left is a quarter of the
    // range.
    EXPECT_FLOAT_EQ(panel.Find<ScrollView>("ScrollView").NormalisedPosition(), 0.25F);
    panel.Find<ScrollView>("ScrollView").SetNormalisedPosition(1);
    EXPECT_EQ(panel.Find("Content").WorldRect().max.x, OnScreen({100, 0}).x);
}

}  // namespace
