/*
 * Takes a picture of the interface and answers what a pointer at some point would meet. The
 * constructor sorts the objects into surfaces that stop the pointer and ones that only widen a
 * control's reach; `HitTest` searches them from front to back, and `ReceiverOf` climbs from the
 * hit to the object that takes a gesture. Positions and handlers are read live through plain
 * object pointers, while the list and its clip windows stay as they were, so a map must not
 * outlive its objects.
 */
#include "engine/ui/pointer/HitMap.h"

#include <algorithm>
#include <cmath>

#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Control.h"

namespace {

/// Where in a rectangle a tap is tried, along each axis.
constexpr float kProbes[] = {0.5F, 0.25F, 0.75F, 0.05F, 0.95F};

bool IsLiveControl(const Control* control) {
    return control && control->IsRunning() && control->Takes(Gesture::Press);
}

float DistanceTo(const SceneObject& object, Vec2 point) {
    const Rect rect = object.WorldRect();
    return Length(point - Vec2(std::min(std::max(point.x, rect.min.x), rect.max.x),
                               std::min(std::max(point.y, rect.min.y), rect.max.y)));
}

/// A hit beats a near miss of a control in front of it only if it is on a neighbour, not on the control's backdrop.
bool BeatsNearMiss(SceneObject& hit, SceneObject& missed) {
    const SceneObject* rival = HitMap::ReceiverOf(&hit, Gesture::Press);
    const SceneObject* control = HitMap::ReceiverOf(&missed, Gesture::Press);
    if (!rival || !control) return false;
    const Rect behind = rival->WorldRect();
    const Rect inFront = control->WorldRect();
    // A backdrop from 0 to 400 contains a button from 100 to 140, so the button keeps the tap; a
    // neighbour from 150 to 190 does not contain it and wins.
    return !behind.Contains(inFront.min) || !behind.Contains(inFront.max);
}

}  // namespace

HitMap::HitMap() {
    const Rect screen{Vec2{0}, World::Current().ScreenSize()};
    for (const auto& [object, state] : View::Instance().ListInterface()) {
        if (!state.takesTaps) continue;
        Surface surface{object, state.clip ? state.clip->Intersection(screen) : screen, false, false};
        bool widens = false;
        for (const auto& component : object->Components()) {
            if (!component->IsRunning()) continue;
            // Controls are tested first because they are pointer handlers too. One that takes no
            // press, such as a slider without a handle, does not make its object solid by itself.
            if (const auto* control = dynamic_cast<const Control*>(component.get())) {
                surface.isControl |= IsLiveControl(control);
            } else if (dynamic_cast<const PointerHandler*>(component.get())) {
                surface.solid = true;
            } else if (const auto* widget = dynamic_cast<const Widget*>(component.get())) {
                surface.solid |= widget->takesTaps.value_or(false);
                // A widget with `takesTaps` unset counts only as part of a live control above it;
                // an explicit false does not widen anything.
                widens |= !widget->takesTaps && IsLiveControl(object->FirstAbove<Control>());
            }
        }
        surface.solid |= surface.isControl;
        if (surface.solid || widens) surfaces.push_back(surface);
    }
}

bool HitMap::Surface::Covers(Vec2 point) const {
    const Rect bounds = object->WorldRect();
    if (bounds.IsEmpty() || !bounds.Contains(point) || !window.Contains(point)) return false;
    const Affine& place = object->ToWorld();
    // Drops depth from the transform, with a unit z axis in its place so that it can still be
    // inverted. Testing in the object's own space means that a rotated object is hit only inside
    // its true outline, not in its whole bounding box.
    const Affine flat{
        {place.x.x, place.x.y, 0}, {place.y.x, place.y.y, 0}, {0, 0, 1}, {place.origin.x, place.origin.y, 0}};
    return object->LocalRect().Contains(flat.Inverse().Point({point, 0}));
}

bool HitMap::Surface::Reaches(Vec2 point) const {
    if (!isControl) return !solid && Covers(point);
    const Rect bounds = object->WorldRect();
    const bool flattened = Length(object->ToWorld().x) * Length(object->ToWorld().y) == 0;
    // Grows a small control about its centre: 40 by 120 is reached as 88 by 120.
    const Vec2 size(std::max(bounds.Size().x, kLeastTouchSize), std::max(bounds.Size().y, kLeastTouchSize));
    // A control scrolled out of its window must not catch taps through the widened area.
    const bool cutOff = !window.Overlaps(Rect::Around(bounds.Centre(), bounds.Size() + 1.0F));
    return !flattened && !cutOff && window.Contains(point) && Rect::Around(bounds.Centre(), size).Contains(point);
}

SceneObject* HitMap::HitTest(Vec2 point) const {
    SceneObject* nearMiss = nullptr;
    float nearest = INFINITY;
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
        SceneObject& object = *surface->object;
        // The search ends at the first solid surface under the point, so only near misses in front
        // of it compete.
        if (surface->solid && surface->Covers(point))
            return !nearMiss || BeatsNearMiss(object, *nearMiss) ? &object : nearMiss;
        if (!surface->Reaches(point)) continue;
        // The strict comparison leaves a tie to the object in front.
        if (const float distance = DistanceTo(object, point); distance < nearest) {
            nearMiss = &object;
            nearest = distance;
        }
    }
    return nearMiss;
}

std::vector<SceneObject*> HitMap::HitAll(Vec2 point) const {
    std::vector<SceneObject*> hits;
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
        if (surface->solid && surface->Covers(point)) hits.push_back(surface->object);
    }
    return hits;
}

std::optional<Vec2> HitMap::TapPoint(const SceneObject& object) const {
    const auto surface = std::ranges::find(surfaces, &object, &Surface::object);
    if (surface == surfaces.end()) return std::nullopt;
    const Rect shown = object.WorldRect().Intersection(surface->window);
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = shown.min + shown.Size() * Vec2(x, y);
            // Asks for the receiver and not the hit, so that a point over a label on the object
            // counts too.
            if (ClickReceiver(point) == &object) return point;
        }
    }
    return std::nullopt;
}

std::vector<TapTarget> HitMap::TapTargets() const {
    std::vector<TapTarget> targets;
    for (const Surface& surface : surfaces) {
        if (ReceiverOf(surface.object, Gesture::Press) != surface.object) continue;
        // A disabled control still swallows taps, so it stays in the map and is left out only
        // here.
        if (surface.isControl && !surface.object->Get<Control>().IsInteractable()) continue;
        if (const std::optional<Vec2> point = TapPoint(*surface.object)) targets.push_back({surface.object, *point});
    }
    return targets;
}

SceneObject* HitMap::ReceiverOf(SceneObject* hit, Gesture gesture) {
    for (SceneObject* object = hit; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            if (handler && component->IsRunning() && handler->Takes(gesture)) return object;
        }
    }
    return nullptr;
}
