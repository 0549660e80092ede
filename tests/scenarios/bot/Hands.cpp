/*
 * Turns the bot's intentions into taps, drags and waiting, and runs the game's frames while doing
 * so. Tap gives way to pop-ups and scrolls before pressing, whereas Answer presses at once because
 * its target is the pop-up. Every frame run by Wait is also shown to the journal.
 */
#include "scenarios/bot/Hands.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/ui/UIManager.h"
#include "playtest/Playtest.h"
#include "scenarios/bot/Journal.h"
#include "support/FollowTutorial.h"

namespace {

constexpr float kSecondsPerTap = 1;
constexpr int kMostDrags = 20;
constexpr int kMostRepeats = 100;
/// A list coasts on after the finger has left it, a little further than it was dragged.
constexpr float kDragShare = 0.45F;

/// Front to back.
constexpr std::string_view kPopUps[] = {"UI_Loading",     "UI_MuseumUpgrade",    "UI_MakePropEvent",
                                        "UI_RandomEvent", "UI_RandomWaJueEvent", "UI_Guide"};

void GiveWay() {
    if (!Hands::PopUp().empty()) throw Interrupted{};
}

}  // namespace

void Hands::Wait(float seconds) {
    for (long frames = std::lround(seconds * Playtest::kFramesPerSecond); frames > 0; --frames) {
        game.Step();
        journal.WatchFrame();
    }
}

void Hands::Tap(SceneObject& object) {
    GiveWay();
    ScrollTo(object);
    Press(object);
}

void Hands::Tap(std::string_view path) {
    // Checked before the search, so that a path hidden by a pop-up ends in an interruption and not
    // in a failure.
    GiveWay();
    Tap(Find(path));
}

void Hands::Answer(std::string_view path) {
    Press(Find(path));
}

void Hands::ObeyTutorial() {
    TapWherePointed(game);
    Wait(kSecondsPerTap);
}

bool Hands::Sees(std::string_view panel) {
    const UIBase* found = UIManager::Instance().GetUI(panel);
    return found && found->Object().IsVisible();
}

std::string_view Hands::PopUp() {
    const auto* popUp = std::ranges::find_if(kPopUps, Sees);
    return popUp == std::end(kPopUps) ? "" : *popUp;
}

SceneObject* Hands::TryFind(std::string_view path) {
    return Screen::TryFind(path, UIManager::Instance().Object());
}

SceneObject& Hands::Find(std::string_view path) {
    SceneObject* object = TryFind(path);
    if (!object) Fail("{} is not visible", path);
    return *object;
}

void Hands::Press(SceneObject& object) {
    repeats = std::exchange(lastTapped, &object) == &object ? repeats + 1 : 0;
    // The first tap on an object counts as 0 repeats, so the 102nd in a row fails. This stops
    // loops that wait for a tap to take effect.
    if (repeats > kMostRepeats) Fail("taps on {} lead nowhere", object.Path());
    game.Tap(object);
    Wait(kSecondsPerTap);
}

void Hands::ScrollTo(const SceneObject& object) {
    const auto* list = object.FirstAbove<ScrollView>();
    if (!list) return;
    const Rect window = list->Object().WorldRect();
    const auto place = [&object] { return object.WorldRect().Centre(); };
    for (int drags = 0; !window.Contains(place()); ++drags) {
        if (drags == kMostDrags) Fail("no drag brings {} into view", object.Path());
        const float reach = window.Size().y * kDragShare;
        // An object 400 units off gives a half of 90, thus a drag of 180, and the coasting does
        // the rest. The clamp keeps both ends of the drag inside the window.
        const Vec2 half{0, std::clamp((window.Centre().y - place().y) * kDragShare / 2, -reach, reach)};
        game.Drag(Screen::Flip(window.Centre() - half), Screen::Flip(window.Centre() + half));
        // A tap on a list that still moves would only stop it.
        for (Vec2 before{-1}; before != place(); GiveWay()) {
            // The list has settled when two looks 0.2 seconds apart find the object in the same
            // place.
            before = place();
            Wait(0.2F);
        }
    }
}
