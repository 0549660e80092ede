#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/ui/pointer/PointerHandler.h"

class Collider;
class Input;

/// Turns each frame's input into events for the interface's `PointerHandler`s. A press that hits nothing of the
/// interface goes to the scene's colliders. To ask what lies at a point, make a `HitMap`.
class PointerRouter final : public Singleton<PointerRouter> {
public:
    using Hook = void (PointerHandler::*)(const PointerEvent&);

    /// How far the pointer must go from its press before that is a drag.
    static constexpr float kDragDistance = 14;

    void Step(const Input& input);

    /// The object that gets the keyboard, or null.
    SceneObject* Selected() const { return selected.Get(); }
    void Select(SceneObject* object);

    /// The collider that a press at this screen point would reach if the interface let it through, or null.
    static Collider* ColliderAt(Vec2 point);

    /// Runs the hook on each running handler of the object, whatever it takes.
    static void Deliver(SceneObject& object, Hook hook, const PointerEvent& given);

private:
    void Route(const InputEvent& input);
    void MoveTo(Vec2 point);
    void Hover();
    void Press();
    void Drag();
    void Release();
    void EndPress();
    void Type(const InputEvent& input);
    void Send(const Ref<SceneObject>& receiver, std::optional<Gesture> gesture, Hook hook) const;
    SceneObject* Receiver(Gesture gesture) const;

    PointerEvent event;
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Ref<SceneObject> selected;
    Ref<Collider> pressedCollider;
};
