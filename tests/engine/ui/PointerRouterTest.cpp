/*
 * Decides by simulated taps which button, blocker or collider gets a press, and when a press turns
 * into a click. ShowButtons makes each button note its own name, so the text that Tapped returns
 * tells who answered, and an empty one means that nobody did. Panels with a higher order lie in
 * front, and the scene comes last, behind the whole interface. Points are pixels from the middle
 * of the screen.
 */
#include "engine/core/Error.h"
#include "engine/scene/Collider.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/HitMap.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "support/PointerTest.h"

namespace {

class Pointer : public PointerTest {
protected:
    /// Shows a panel whose buttons note their names when clicked.
    SceneObject& ShowButtons(const std::string& children, int order = 0) {
        SceneObject& panel = Show(children, order);
        // Only buttons that exist when the panel is shown get a note, and an onClick set here is
        // replaced if a test sets its own.
        for (Button* button : panel.AllBelow<Button>()) button->onClick.Set(Note(button->Object().name));
        return panel;
    }

    std::string Tapped(Vec2 point) {
        Tap(point);
        return Heard();
    }
};

TEST_F(Pointer, AClickNeedsPressAndReleaseOnTheSameLiveButton) {
    Button& button =
        ShowButtons("<Button name='A' w='100' h='100'/><Button name='B' x='200' w='100' h='100'/>").Find<Button>("A");
    Pull({0, 0}, {200, 0});
    Release({200, 0});
    EXPECT_EQ(Heard(), "");

    Pull({0, 0}, {200, 0});
    // The pointer may leave the button on the way. What counts is that it is back on A, which
    // reaches from -50 to 50, when it lets go.
    Release({30, 0});
    EXPECT_EQ(Heard(), "A");

    Press({0, 0});
    // The button vanishes between press and release, so the release must not click it even though
    // the point is the same.
    button.Object().Hide();
    Release({0, 0});
    EXPECT_EQ(Heard(), "");
}

TEST_F(Pointer, WhatLiesInFrontDecides) {
    ShowButtons("<Button name='Back' anchor='fill'/>", 5);
    // Each front panel is tapped at the middle, with Back filling the screen behind it. "Back"
    // means the tap went through, and an empty text that something in front swallowed it. The
    // turned button's upright bounding box does cover the middle, but its real outline passes
    // about 212 away. The tall picture reaches down from its button to -50 and so widens the area
    // that clicks. The clip begins at x = 10, just beyond the tap. The inner canvas has order 1,
    // below Back's 5, in spite of its panel's 10.
    const std::pair<const char*, const char*> cases[] = {
        {"<Button name='Front' w='100' h='100'/>", "Front"},
        {"<Button name='Front' w='100' h='100' interactable='false'/>", ""},
        {"<Button name='Front' w='100' h='100' scale='0'/>", "Back"},
        {"<Button name='Front' x='150' y='150' w='600' h='100' rotation='-45'/>", "Back"},
        {"<Button name='Front' y='200' w='100' h='100'><Image sprite='white' w='50' h='500'/></Button>", "Front"},
        {"<Image sprite='white' w='100' h='100'/><Text text='x' w='100' h='100'/>", "Back"},
        {"<Image sprite='white' w='100' h='100' takesTaps='true'/>", ""},
        {"<TapArea w='100' h='100'/>", ""},
        {"<Slider w='100' h='100'/>", "Back"},
        {"<Opacity takesTaps='false'><Button name='Front' w='100' h='100'/></Opacity>", "Back"},
        {"<Clip x='60' w='100' h='100'><Button name='Front' w='400' h='100'/></Clip>", "Back"},
        {"<Canvas order='1'><Button name='Front' w='100' h='100'/></Canvas>", "Back"},
    };
    for (const auto& [front, heard] : cases) {
        SceneObject& panel = ShowButtons(front, 10);
        EXPECT_EQ(Tapped({0, 0}), heard) << front;
        // Goes at once, so that the next case has only Back behind it.
        panel.DestroyNow();
    }
}

TEST_F(Pointer, SmallButtonsReachFurtherButNotIntoTheirNeighbours) {
    ShowButtons(R"(<Button name='Backdrop' anchor='fill'/>
                   <Button name='Wide' x='-125' w='200' h='100'/>
                   <Button name='Small' w='20' h='20'/>
                   <Button name='Other' y='60' w='20' h='20'/>)");
    // The button's own edge is at 10, yet its reach ends only between 43 and 45.
    EXPECT_EQ(Tapped({43, 0}), "Small");
    EXPECT_EQ(Tapped({45, 0}), "Backdrop");
    // Within Small's reach, but inside Wide, whose edge is at -25. A button's own area goes before
    // a neighbour's reach.
    EXPECT_EQ(Tapped({-30, 0}), "Wide");
    // Where two reaches overlap, the nearer edge wins: y = 25 is 15 from Small and 25 from Other,
    // and at y = 35 it is the other way round.
    EXPECT_EQ(Tapped({0, 25}), "Small");
    EXPECT_EQ(Tapped({0, 35}), "Other");
}

TEST_F(Pointer, TapTargetsAreWhatATapWouldReach) {
    ShowButtons(R"(<Button name='Covered' y='300' w='100' h='100'/>
                   <Button name='Peeping' y='150' w='100' h='200'/>
                   <TapArea y='300' w='200' h='320'/>
                   <Button name='Disabled' y='-200' w='100' h='100' interactable='false'/>
                   <Button name='OffScreen' x='900' w='100' h='100'/>
                   <Button name='Open' y='-400' w='100' h='100'/>)");
    // Tapping each reported point proves that it really reaches its button. The TapArea covers y
    // from 140 to 460, which hides Covered entirely and also the centre of Peeping at 150, so the
    // latter's point must lie in the free part below 140.
    for (const TapTarget& target : HitMap().TapTargets()) Tap(target.point - OnScreen({0, 0}));
    EXPECT_EQ(Heard(), "Peeping Open");
}

TEST_F(Pointer, OnlyWhatMissesTheInterfaceReachesTheScene) {
    SceneObject& scene = world.Build("<Object><Camera z='-10'/><Collider radius='2'/></Object>");
    scene.Find<Collider>("Collider").onPress.Set(Note("press"));
    scene.Find<Collider>("Collider").onRelease.Set(Note("release"));
    ShowButtons("<Button name='A' x='100' w='100' h='100'/>");

    // The collider's radius of 2 spans 200 pixels, so both points lie over it. Button A, from 50
    // to 150, keeps the second tap for itself.
    EXPECT_EQ(Tapped({-100, 0}), "press release");
    EXPECT_EQ(Tapped({100, 0}), "A");
    // One release misses the collider and the other ends on the button in front of it. Neither may
    // count as a release on the collider.
    for (const Vec2 elsewhere : {Vec2(-300, 0), Vec2(100, 0)}) {
        Press({-100, 0});
        Release(elsewhere);
        EXPECT_EQ(Heard(), "press");
    }
}

TEST_F(Pointer, AClickMayDestroyItsPanelOrThrow) {
    ShowButtons("<Button name='Back' w='100' h='100'/>");
    SceneObject& panel = Show("<Button w='100' h='100'/>", 1);
    // The panel is gone before the exception is thrown, so the router has to cope with both while
    // it is still handling the click.
    panel.Find<Button>("Button").onClick.Set([&panel] {
        panel.DestroyNow();
        Fail("out of order");
    });
    // The tap was meant for the destroyed button and must not fall through to Back. Only the next
    // tap gets there.
    EXPECT_EQ(Tapped({0, 0}), "");
    EXPECT_ERROR_LOGGED("out of order");
    EXPECT_EQ(Tapped({0, 0}), "Back");
}

}  // namespace
