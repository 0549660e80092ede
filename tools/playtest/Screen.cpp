/*
 * Answers from the current world's scene tree what can be seen, what it says and what a tap would
 * reach. Tap questions build a HitMap for the one call, ask it about the interface first and turn
 * to colliders after. The search by name and the tree print walk down from an object and skip an
 * inactive child together with all that hangs below it. Points stay in the engine's coordinates
 * until they enter or leave through Flip.
 */
#include "playtest/Screen.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewModifiers.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/HitMap.h"
#include "engine/ui/pointer/PointerRouter.h"

// Within this namespace points are the engine's, from the bottom left.
namespace {

/// Where in a collider's rectangle a tap is tried, along each axis.
constexpr float kProbes[] = {0.5F, 0.25F, 0.75F};

// Goes depth first: a child is tested, then its whole subtree, and only then its next sibling. The
// parent itself is not tested, so callers that want it included must check it first.
template <class Test>
SceneObject* FirstVisibleBelow(const SceneObject& parent, const Test& test) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (!child.IsActive()) continue;
        if (test(child)) return &child;
        if (SceneObject* found = FirstVisibleBelow(child, test)) return found;
    }
    return nullptr;
}

// Gives null both for a missing component and for one that is not running. The pointer also serves
// as a yes or no, which lets TextOf pass this function as a test.
template <class T>
const T* Running(const SceneObject& object) {
    const T* component = object.TryGet<T>();
    return component && component->IsRunning() ? component : nullptr;
}

// An object counts as within itself. The null parent above the topmost object ends the recursion
// with false.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2{0}, World::Current().ScreenSize()}.Contains(point);
}

/// The bounds on the screen of a rectangle in the object's own units.
Rect OnScreen(const SceneObject& object, const Rect& local) {
    // Below a canvas, ToWorld already gives screen units, so only other objects go through the
    // camera. Without a main camera their world position is used as it is.
    const Camera* camera = object.FirstAbove<Canvas>() ? nullptr : Camera::TryMain();
    const Affine place = camera ? camera->ToScreen() * object.ToWorld() : object.ToWorld();
    return Affine2{place.x, place.y, place.origin}.Bounds(local);
}

// An interface object that is hit but has no receiver for the press is returned itself, so it
// still hides any collider behind it. Colliders are asked only where the HitMap finds nothing.
SceneObject* Taker(const HitMap& map, Vec2 point) {
    if (SceneObject* hit = map.HitTest(point)) {
        SceneObject* receiver = HitMap::ReceiverOf(hit, Gesture::Press);
        return receiver ? receiver : hit;
    }
    const Collider* collider = PointerRouter::ColliderAt(point);
    return collider ? &collider->Object() : nullptr;
}

// Tries nine points, the middle first, then the rest of the middle row, then the lower and upper
// rows. In a rectangle from 0,0 to 100,40 that is 50,20, then 25,20 and 75,20, then 50,10. An
// object whose free part lies between these points yields nothing.
std::optional<Vec2> ColliderTapPoint(const HitMap& map, const SceneObject& object) {
    const Rect bounds = OnScreen(object, object.LocalRect());
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
            if (IsOnScreen(point) && Taker(map, point) == &object) return point;
        }
    }
    return std::nullopt;
}

std::string WithoutTags(std::string text) {
    for (const char* tag : {"<color=", "</color>", "<b>", "</b>"}) {
        // The position stays put after an erase, so a tag that moves up into the gap is found too.
        // An opening without a later ">" ends the loop and stays in the text: "<b>Hi</b>" becomes
        // "Hi", but "<b" is kept.
        for (std::size_t at = 0; (at = text.find(tag, at)) != text.npos && text.find('>', at) != text.npos;) {
            text.erase(at, text.find('>', at) - at + 1);
        }
    }
    return text;
}

std::string Describe(const SceneObject& object) {
    Rect local = object.LocalRect();
    std::string content;
    if (const Image* image = Running<Image>(object); image && image->GetSprite()) {
        content += " [" + image->GetSprite()->name + "]";
    }
    if (const Picture* picture = Running<Picture>(object); picture && picture->sprite) {
        content += " [" + picture->sprite->name + "]";
        const Rect& box = picture->sprite->box;
        // A picture whose object has an empty rectangle takes its size from the sprite's box,
        // scaled to world units.
        if (local.IsEmpty()) local = {box.min / Drawable::kUnitsPerWorldUnit, box.max / Drawable::kUnitsPerWorldUnit};
    }
    if (const Text* text = Running<Text>(object)) {
        std::string words = WithoutTags(text->GetText());
        // Keeps each object on one line of the print. The search resumes at the inserted
        // backslash, which is no line break, so the loop ends.
        for (std::size_t at = 0; (at = words.find('\n', at)) != words.npos;) words.replace(at, 1, "\\n");
        content += " \"" + words + (text->Overflows() ? "\" (overflows)" : "\"");
    }
    const Rect bounds = OnScreen(object, local);
    // With y pointing up, the upper edge is the largest y, hence min.x goes with max.y.
    const Vec2 topLeft = Screen::Flip({bounds.min.x, bounds.max.y});
    return fmt::format("{} {},{} {}x{}{}", object.name, std::lround(topLeft.x), std::lround(topLeft.y),
                       std::lround(bounds.Size().x), std::lround(bounds.Size().y), content);
}

void Print(const SceneObject& object, std::ostream& out, std::size_t depth) {
    out << std::string(2 * depth, ' ') << Describe(object) << '\n';
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) Print(*child, out, depth + 1);
    }
}

}  // namespace

// The same subtraction works both ways: on a screen 1000 high, 900 becomes 100 and 100 becomes
// 900.
Vec2 Screen::Flip(Vec2 point) {
    return {point.x, World::Current().ScreenSize().y - point.y};
}

SceneObject* Screen::TryFind(std::string_view path) {
    return TryFind(path, World::Current().Root());
}

SceneObject* Screen::TryFind(std::string_view path, SceneObject& below) {
    SceneObject* object = &below;
    for (const std::string_view name : Split(path, '/')) {
        // The first match is final. For "Row/Buy", a first Row without a Buy gives null, even if a
        // second Row has one.
        object = FirstVisibleBelow(*object, [name](const SceneObject& candidate) { return candidate.name == name; });
        if (!object) break;
    }
    return object;
}

std::string Screen::TextOf(SceneObject& object) {
    const SceneObject* holder = Running<Text>(object) ? &object : FirstVisibleBelow(object, Running<Text>);
    if (!holder) Fail("{} shows no text", object.Path());
    return WithoutTags(holder->Get<Text>().GetText());
}

SceneObject* Screen::TakerAt(Vec2 point) {
    return Taker(HitMap(), Flip(point));
}

Vec2 Screen::TapPointOf(SceneObject& object) {
    const HitMap map;
    if (const std::optional<Vec2> point = map.TapPoint(object)) return Flip(*point);
    if (const Collider* collider = object.FirstBelow<Collider>()) {
        if (const std::optional<Vec2> point = ColliderTapPoint(map, collider->Object())) return Flip(*point);
    }

    // A caption's tap may go to its button, and a card's to the button in its middle.
    const Vec2 middle = OnScreen(object, object.LocalRect()).Centre();
    if (!IsOnScreen(middle)) Fail("{} is off the screen", object.Path());
    const SceneObject* taker = Taker(map, middle);
    if (!taker) Fail("nothing takes a tap on {}", object.Path());
    const SceneObject* own = HitMap::ReceiverOf(&object, Gesture::Press);
    // Another taker is accepted only if it lies within the object and the object does not receive
    // presses itself. A button whose middle is covered by a smaller button inside it therefore
    // fails, while a plain card with a button there passes.
    if (taker != own && (own == &object || !IsWithin(taker, object))) {
        Fail("the tap on {} goes to {}", object.Path(), taker->Path());
    }
    return Flip(middle);
}

std::vector<Screen::TapSpot> Screen::TapSpots() {
    const HitMap map;
    std::vector<TapTarget> targets = map.TapTargets();
    // Reversed to put the frontmost first. Colliders are appended afterwards because the interface
    // gets a tap before they do.
    std::ranges::reverse(targets);
    for (const Collider* collider : World::Current().Root().AllBelow<Collider>()) {
        if (!collider->IsRunning()) continue;
        SceneObject& object = collider->Object();
        if (const std::optional<Vec2> point = ColliderTapPoint(map, object)) targets.push_back({&object, *point});
    }

    std::vector<TapSpot> spots;
    for (const auto& [object, point] : targets) {
        const Vec2 whole{std::round(point.x), std::round(point.y)};
        // Rounding can move a point off a narrow target, as from 10.5 to 11, so the rounded point
        // is tested again and the spot dropped if something else takes it.
        if (Taker(map, whole) == object) spots.push_back({Flip(whole), object->Path()});
    }
    return spots;
}

void Screen::PrintTree(SceneObject& object, std::ostream& out) {
    // For the world's root, the root and its scenes get no line of their own, and each visible
    // object directly below a scene starts at no indent.
    if (&object != &World::Current().Root()) return Print(object, out, 0);
    for (const SceneObject* scene : object.Children()) {
        for (const SceneObject* root : scene->Children()) {
            if (root->IsVisible()) Print(*root, out, 0);
        }
    }
}
