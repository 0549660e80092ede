#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Drawable;
class SceneObject;
struct TweenState;

/// A handle to a change over game time. A tween starts by itself, takes its start value when its delay is over, eases
/// out quadratically unless told otherwise, and ends silently, without its completion, when its target is destroyed.
/// Of two tweens on one value the later has the last word. A handle whose tween has ended ignores every call.
class Tween {
public:
    Tween() = default;

    static Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
    static Tween MoveY(SceneObject& object, float worldY, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 position, float seconds);
    static Tween MoveLocalX(SceneObject& object, float x, float seconds);
    static Tween MoveLocalY(SceneObject& object, float y, float seconds);
    /// One arc that rises `height` above the straight way.
    static Tween Jump(SceneObject& object, Vec3 worldPosition, float height, float seconds);
    static Tween JumpLocal(SceneObject& object, Vec3 position, float height, float seconds);
    static Tween Scale(SceneObject& object, Vec3 scale, float seconds);
    static Tween Scale(SceneObject& object, float scale, float seconds) { return Scale(object, Vec3{scale}, seconds); }
    /// Angles are not wrapped: 720 is two whole turns away from 0.
    static Tween Rotate(SceneObject& object, Vec3 angles, float seconds);
    static Tween Fade(Drawable& drawable, float alpha, float seconds);
    /// Hands each value on the way to `apply`, for as long as `owner` lives.
    static Tween Number(const Referable& owner, float from, float to, float seconds, std::function<void(float)> apply);

    /// An empty sequence, which completes when the last of its parts has. Fill it in the frame in which it is made.
    static Tween Sequence(const Referable& owner);
    /// Adds a part after all so far, together with the one appended last, or at a time of its own.
    Tween Append(const Tween& part) const;
    Tween Join(const Tween& part) const;
    Tween Insert(float atSeconds, const Tween& part) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The action may use the tween's target freely; anything else that it uses needs `WhileAlive` or a `Ref`.
    Tween OnComplete(std::function<void()> action) const;

    /// Ends it where it is, without its completion.
    void Kill() const;
    static void KillAll(const Referable& target);

private:
    explicit Tween(TweenState& state);

    template <class Value, class Get, class Set>
    static Tween Towards(const Referable& target, Value end, float seconds, Get get, Set set);

    Ref<TweenState> state;
};
