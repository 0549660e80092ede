/*
 * Checks the components that pass pointer and key input on to callbacks: replacing and combining
 * listeners, the order of events, double clicks, the shrinking button and clicks handed on to
 * objects below. The callbacks note a word each, and the tests compare the words in the order
 * heard.
 */
#include "engine/scene/layout/ComponentCatalog.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/widgets/MyButton.h"
#include "framework/widgets/PassClickEventCom.h"
#include "framework/widgets/UUIEventListener.h"
#include "support/PointerTest.h"

namespace {

class Listeners : public PointerTest {
protected:
    SceneObject& ShowBox() { return Show("<Object name='Box' w='200' h='200'/>").Find("Box"); }
};

TEST_F(Listeners, RegisteringReplacesAndAddingCombines) {
    SceneObject& box = ShowBox();
    // This one is replaced by the next registration, while Add keeps what is there.
    UUIEventListener::Get(box).RegOnClick(Note("old"));
    UUIEventListener::Get(box).RegOnClick(Note("first"));
    UUIEventListener::Get(box).onClick.Add(Note("second"));
    Tap({0, 0});
    EXPECT_EQ(Heard(), "first second");
}

TEST_F(Listeners, EachEventReachesItsCallbackInOrder) {
    UUIEventListener& listener = UUIEventListener::Get(ShowBox());
    listener.RegOnEnter(Note("enter"));
    listener.RegOnSelect(Note("select"));
    listener.RegOnDown(Note("down"));
    listener.RegOnBeginDrag(Note("begin"));
    // A wrong argument puts "wrong" in the place of "drag", so the final comparison catches it.
    listener.RegOnDrag([this](SceneObject&, bool dragging, float x, float y) {
        Note(dragging && Vec2(x, y) == Vec2(30, -20) ? "drag" : "wrong")();
    });
    listener.RegOnDrop(Note("drop"));
    listener.RegOnUp(Note("up"));
    listener.RegOnEndDrag(Note("end"));
    listener.RegOnScroll(Note("scroll"));
    listener.RegOnMove(Note("move"));
    listener.RegOnExit(Note("exit"));
    listener.RegOnDeselect(Note("deselect"));

    // Pressing also selects the box, which is why it gets the key event later. The release gives
    // drop, then up, then end.
    Press({0, 0});
    MoveTo({30, -20});
    Release({30, -20});
    Post({InputEvent::Kind::Scroll, {0, 0}, 1});
    Post({.kind = InputEvent::Kind::Key, .text = "Left"});
    // Lies outside the box, so it both leaves and deselects it.
    Tap({300, 0});
    EXPECT_EQ(Heard(), "enter select down begin drag drop up end scroll move exit deselect");
}

TEST_F(Listeners, ASecondClickWithinAFifthOfASecondIsDouble) {
    EventTriggerListener& listener = EventTriggerListener::Get(ShowBox());
    listener.onClick.Set(Note("single"));
    listener.onDBClick.Set(Note("double"));
    // The second click comes 6 frames after the first and makes a double. The third, only 3 frames
    // later, is single because a double uses up its clicks, and 7 frames are too many.
    for (const int framesApart : {30, 6, 3, 7}) {
        world.Step(framesApart - 2);
        Tap({0, 0});
    }
    listener.onDBClick.Clear();
    // Close enough for a double, but without a callback for that it counts as single.
    Tap({0, 0});
    EXPECT_EQ(Heard(), "single double single single single");
}

TEST_F(Listeners, MyButtonShrinksItsContentsOnlyWithASpriteSwap) {
    ComponentCatalog::Instance().Add<MyButton>();
    SceneObject& object = Show(R"(<MyButton name='Buy' w='100' h='100' transition='swap'>
        <Object name='Label'/><Object name='Buy'/></MyButton>)")
                              .Find("Buy");
    // Packs the scales of the button, the label and the child that shares the button's name. Only
    // the label is expected to shrink.
    const auto scales = [&] { return Vec3(object.Scale().x, object.Child(0).Scale().x, object.Child(1).Scale().x); };
    Press({0, 0});
    EXPECT_EQ(scales(), Vec3(1, 0.8F, 1));
    MoveTo({300, 0});
    EXPECT_EQ(scales(), Vec3(1));

    Press({0, 0});
    // Disabled while held down, the button must still give its contents their size back.
    object.Get<MyButton>().SetInteractable(false);
    Release({0, 0});
    EXPECT_EQ(scales(), Vec3(1));

    object.Get<MyButton>().SetInteractable(true);
    object.Get<MyButton>().transition = Control::Transition::Tint;
    Press({0, 0});
    EXPECT_EQ(scales(), Vec3(1));
}

TEST_F(Listeners, APassedClickStopsOnceAtTheNamedObject) {
    SceneObject& panel = Show("<Repeat count='3'><Button name='B$i' w='100' h='100'/></Repeat>");
    for (Button* button : panel.AllBelow<Button>()) button->onClick.Set(Note(button->Object().name));
    auto& passer = panel.Find("B3").Add<PassClickEventCom>();
    // The three buttons lie on one spot. The first click passed on ends at B2; that stop is then
    // used up, so the second goes on to B1.
    passer.AddPassEventComName("B2");
    for (const char* heard : {"B2", "B2 B1"}) {
        passer.PassEventCLick({.point = OnScreen({0, 0})}, &PointerHandler::OnPointerClick);
        EXPECT_EQ(Heard(), heard);
    }
}

}  // namespace
