/*
 * Turns raw input into pointer events for interface objects and colliders. `Step` passes events to
 * `Route`; pointer input first updates `event` and the hover chain in `MoveTo`, then goes on to
 * `Press`, `Drag` or `Release`, while keys and text go to the selected object. What a press found
 * stays in `pressed`, `dragged` and `pressedCollider` until `EndPress` clears them, though a drag
 * may drop `pressed` sooner.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/pointer/HitMap.h"

namespace {

using Kind = InputEvent::Kind;

const std::pair<std::string_view, Vec2> kArrowKeys[] = {
    {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};

/// Visits the object's running handlers that take the gesture. Each may change the object, or throw.
template <class Visit>
void ForEachHandler(const Ref<SceneObject>& object, std::optional<Gesture> gesture, Visit visit) {
    if (!object) return;
    // A copied list of refs survives a handler that adds, removes or destroys components; each one
    // is checked again just before its turn.
    std::vector<Ref<Component>> components;
    for (const auto& component : object->Components()) components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        if (handler && component->IsRunning() && (!gesture || handler->Takes(*gesture)))
            Attempt([&] { visit(*handler); });
    }
}

}  // namespace

void PointerRouter::Step(const Input& input) {
    const std::vector<InputEvent>& events = input.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Of a run of moves only the last is routed. `delta` loses nothing, as it is measured from
        // the last routed point: moves from 0 to 10, 20 and 30 give one delta of 30.
        const bool overtaken =
            events[i].kind == Kind::Move && i + 1 < events.size() && events[i + 1].kind == Kind::Move;
        if (!overtaken) Attempt([&] { Route(events[i]); });
    }
    Send(selected, Gesture::Select, &PointerHandler::OnUpdateSelected);
}

void PointerRouter::Select(SceneObject* object) {
    // Pressing the selected object again changes nothing, so a text input goes on editing.
    if (selected == object) return;
    Send(std::exchange(selected, object), Gesture::Select, &PointerHandler::OnDeselect);
    Send(selected, Gesture::Select, &PointerHandler::OnSelect);
}

Collider* PointerRouter::ColliderAt(Vec2 point) {
    const Camera* camera = Camera::TryMain();
    return camera ? Collider::At(camera->ScreenToWorld(point)) : nullptr;
}

void PointerRouter::Deliver(SceneObject& object, Hook hook, const PointerEvent& given) {
    ForEachHandler(object, std::nullopt, [&](PointerHandler& handler) { (handler.*hook)(given); });
}

void PointerRouter::Route(const InputEvent& input) {
    if (input.kind == Kind::Key || input.kind == Kind::Text) return Type(input);
    MoveTo(input.point);
    event.scroll = input.scroll;
    if (input.kind == Kind::Press) return Press();
    // Runs for a release and a wheel event too, so the last stretch of movement reaches the
    // dragged object before the drag ends.
    Drag();
    if (input.kind == Kind::Release) Release();
    if (input.kind == Kind::Scroll) Send(Receiver(Gesture::Scroll), Gesture::Scroll, &PointerHandler::OnScroll);
}

void PointerRouter::MoveTo(Vec2 point) {
    event.delta = point - event.point;
    event.point = point;
    event.hit = HitMap().HitTest(point);
    Hover();
}

void PointerRouter::Hover() {
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = event.hit.Get(); object; object = object->Parent()) now.emplace_back(object);
    // The chain holds the hit object and its ancestors, so moving between two children sends their
    // parent nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, now);
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(now, object) == 0) Send(object, std::nullopt, &PointerHandler::OnPointerExit);
    }
    for (const Ref<SceneObject>& object : now) {
        if (std::ranges::count(before, object) == 0) Send(object, std::nullopt, &PointerHandler::OnPointerEnter);
    }
}

void PointerRouter::Press() {
    // A release can get lost, as when the window loses the focus.
    EndPress();
    event.pressPoint = event.point;
    // Noted before `Select`, whose handlers may change or destroy the hit object.
    const bool onInterface = static_cast<bool>(event.hit);
    Select(Receiver(Gesture::Select));
    if (!onInterface) {
        pressedCollider = ColliderAt(event.point);
        if (pressedCollider) pressedCollider->onPress();
        return;
    }
    dragged = Receiver(Gesture::Drag);
    bool caught = false;
    // Each running drag handler gets `OnCatch`, as `|=` does not short-circuit. If one of them
    // caught something, nothing is pressed and no click follows.
    ForEachHandler(dragged, Gesture::Drag, [&](PointerHandler& handler) { caught |= handler.OnCatch(event); });
    if (!caught) pressed = Receiver(Gesture::Press);
    Send(pressed, Gesture::Press, &PointerHandler::OnPointerDown);
}

void PointerRouter::Drag() {
    if (!dragged || event.delta == Vec2{0}) return;
    if (!event.dragging) {
        if (Length(event.point - event.pressPoint) < kDragDistance) return;
        event.dragging = true;
        // The drag takes the press away from another object, which gets its up event and no click.
        // An object that takes both, such as a slider, keeps its press.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), Gesture::Press, &PointerHandler::OnPointerUp);
        Send(dragged, Gesture::Drag, &PointerHandler::OnBeginDrag);
    }
    Send(dragged, Gesture::Drag, &PointerHandler::OnDrag);
}

void PointerRouter::Release() {
    // Both targets are worked out before `EndPress` clears them. The events go out in the order
    // drop, up, end of drag, click.
    const Ref<SceneObject> clicked = pressed == Receiver(Gesture::Press) ? pressed : nullptr;
    const Ref<Collider> collider = event.hit ? nullptr : pressedCollider;
    if (event.dragging) Send(Receiver(Gesture::Drop), Gesture::Drop, &PointerHandler::OnDrop);
    EndPress();
    Send(clicked, Gesture::Press, &PointerHandler::OnPointerClick);
    // Looked up again, since the handlers above may have moved or removed the collider.
    if (collider && collider == ColliderAt(event.point)) collider->onRelease();
}

void PointerRouter::EndPress() {
    Send(std::exchange(pressed, nullptr), Gesture::Press, &PointerHandler::OnPointerUp);
    if (event.dragging) Send(dragged, Gesture::Drag, &PointerHandler::OnEndDrag);
    event.dragging = false;
    dragged = nullptr;
    pressedCollider = nullptr;
}

void PointerRouter::Type(const InputEvent& input) {
    // An arrow key arrives twice, first as `OnKeyboard` and then as `OnMove`, whose event has only
    // `delta` set.
    ForEachHandler(selected, Gesture::Select, [&input](PointerHandler& handler) {
        handler.OnKeyboard(input);
        for (const auto& [name, direction] : kArrowKeys) {
            if (input.kind == Kind::Key && input.text == name) handler.OnMove({.delta = direction});
        }
    });
}

void PointerRouter::Send(const Ref<SceneObject>& receiver, std::optional<Gesture> gesture, Hook hook) const {
    ForEachHandler(receiver, gesture, [&](PointerHandler& handler) { (handler.*hook)(event); });
}

SceneObject* PointerRouter::Receiver(Gesture gesture) const {
    return HitMap::ReceiverOf(event.hit.Get(), gesture);
}
