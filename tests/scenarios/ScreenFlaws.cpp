/*
 * Examines the interface as it is drawn at this moment and returns a line for each flaw.
 * Inspection does all its work while it is constructed, walking the drawn objects from back to
 * front. The order matters: an image makes the inspection forget the words it covers, and a text
 * is compared with the words still remembered from further back. Controls are judged by asking a
 * hit map who would receive a tap.
 */
#include "scenarios/ScreenFlaws.h"

#include <fmt/core.h>

#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/HitMap.h"
#include "framework/ui/UIBase.h"
#include "panels/main/Barrage.h"
#include "panels/main/FlyingBonus.h"

namespace {

// Compared with the size that the layout ended up with; exactly 17 still passes.
constexpr float kSmallestLetters = 17;
/// What two things may share, or a measure may fall short by, without anybody seeing it.
constexpr float kSlack = 2;

// Allows the inner rectangle to stick out a little on each side: one from 0 to 100 is held by one
// from 1 to 99, since only 2 to 98 is tested.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min + kSlack) && outer.Contains(inner.max - kSlack);
}

/// The part of the screen that a text's letters cover.
Rect LettersOf(const Text& text) {
    const TextLayout& layout = text.Layout();
    const SceneObject& object = text.Object();
    // The alignment shares out the room left over: in a box 200 wide, letters 80 wide start at 0,
    // 60 or 120 for an alignment of 0, 0.5 or 1.
    const Vec2 corner = object.LocalRect().min + (object.Size() - layout.size) * text.align;
    const Affine& place = object.ToWorld();
    return Affine2{place.x, place.y, place.origin}.Bounds({corner, corner + layout.size});
}

/// Goes over the interface from back to front.
class Inspection {
public:
    Inspection() {
        for (const auto& [object, state] : View::Instance().ListInterface()) {
            if (state.opacity <= 0) continue;
            const Rect window = state.clip.value_or(screen).Intersection(screen);
            // The image comes before the text of the same object, so a plate cannot wipe out words
            // that are written on it.
            if (const auto* image = object->TryGet<Image>(); IsShown(image)) CheckImage(*image);
            if (const auto* text = object->TryGet<Text>(); IsShown(text)) CheckText(*text, window);
            // A control that is partly scrolled away or off the screen is passed over, as its
            // touch area could not be measured in full.
            if (object->TryGet<Control>() && Holds(window, object->WorldRect())) CheckControl(*object);
        }
    }

    std::vector<std::string> flaws;

private:
    struct Words {
        const SceneObject* object;
        Rect letters;
    };

    static bool IsShown(const Widget* widget) { return widget && widget->IsRunning() && widget->color.a > 0; }

    void Note(const SceneObject& object, std::string_view flaw) {
        flaws.push_back(fmt::format("{} {}", object.Path(), flaw));
    }

    void CheckImage(const Image& image) {
        const SceneObject& object = image.Object();
        // A control may go without a sprite, since it can serve as a bare tap area.
        if (!image.GetSprite() && !object.TryGet<Control>()) Note(object, "has no sprite");
        if (image.GetSprite() && object.LocalRect().IsEmpty()) Note(object, "has no size");
        // Words under a plate or a backdrop are no longer in the way of anything.
        std::erase_if(written, [&](const Words& words) { return Holds(object.WorldRect(), words.letters); });
    }

    void CheckText(const Text& text, const Rect& window) {
        if (text.Layout().glyphs.empty()) return;
        const SceneObject& object = text.Object();
        const std::string& words = text.GetText();
        const auto note = [&](std::string_view flaw) { Note(object, fmt::format("\"{}\" {}", words, flaw)); };
        if (!text.MissingCharacters().empty()) note("has a character that the font lacks");
        // Either a key of the string table or a placeholder is still showing.
        if (words.find("str_") != words.npos || words.find("{0}") != words.npos) note("was not looked up or filled in");
        if (text.Overflows()) note("overflows");
        if (text.Layout().fontSize < kSmallestLetters) note("is too small to read");
        // These cross the screen, and leave it.
        if (object.FirstAbove<Barrage>() || object.FirstAbove<FlyingBonus>()) return;

        const Rect letters = LettersOf(text);
        const auto* list = object.FirstAbove<ScrollView>();
        // Words in a list may be scrolled out of view, so they are held against the list's whole
        // content instead of its window.
        if (!Holds(list ? list->content->WorldRect() : window, letters)) note("is cut off");
        // Words that are not fully in view neither cover others nor are remembered.
        if (!Holds(window, letters)) return;
        for (const Words& other : written) {
            const Vec2 shared = other.letters.Intersection(letters).Size();
            // A panel may lie over another one, so only words of the same panel count as
            // colliding. They have to share more than the slack both ways: 30 by 1 is let through.
            const bool samePanel = other.object->FirstAbove<UIBase>() == object.FirstAbove<UIBase>();
            if (samePanel && shared.x > kSlack && shared.y > kSlack) note("lies over " + other.object->name);
        }
        written.push_back({&object, letters});
    }

    /// How far from `start` taps still go to the control.
    float Reach(const SceneObject& control, Vec2 start, Vec2 direction) const {
        // Halves the step from 64 down to 0.5 and keeps each step that still hits. An edge 44.7
        // away is found as 32 + 8 + 4 + 0.5 = 44.5. This takes the touch area to be unbroken, and
        // 127.5 is the furthest it can report.
        float reach = 0;
        for (float step = 64; step >= 0.5F; step /= 2) {
            if (taps.ClickReceiver(start + direction * (reach + step)) == &control) reach += step;
        }
        return reach;
    }

    void CheckControl(const SceneObject& control) {
        const Vec2 middle = control.WorldRect().Centre();
        // Something else takes the tap in the middle, or nothing does, so there is no starting
        // point to measure from.
        if (taps.ClickReceiver(middle) != &control) return;
        for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
            const float span = Reach(control, middle, axis) + Reach(control, middle, -axis);
            if (span + kSlack < HitMap::kLeastTouchSize) Note(control, fmt::format("is only {} across", span));
        }
    }

    // These are initialised before the constructor's body runs, although they stand below it, and
    // the one hit map serves the whole walk.
    const Rect screen{Vec2{0}, World::Current().ScreenSize()};
    const HitMap taps;
    std::vector<Words> written;
};

}  // namespace

std::vector<std::string> ScreenFlaws() {
    return Inspection().flaws;
}
