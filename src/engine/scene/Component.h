#pragma once

#include <functional>

#include "engine/core/Ref.h"

class Routine;
class SceneObject;
template <class T>
class Bindings;

/// One behaviour of a scene object. Overrides of the hooks must be public: that is how the world learns which
/// components want to be called each frame.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Once, hidden or not, when the whole layout that holds it has been built and its fields are bound.
    virtual void OnCreated() {}
    /// Once, at the start of the first frame in which it is running.
    virtual void OnStart() {}
    /// The three steps of each frame while it is running: before the routines, with the tweens, and last.
    virtual void OnFrame() {}
    virtual void OnAnimate() {}
    virtual void OnAfterFrame() {}
    /// Whenever it begins or ceases to be running.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    /// A child of its object came, went, changed its place in the order or its size, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// Just before it is gone. Not called when the whole world ends.
    virtual void OnDestroyed() {}

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

    /// Enabled, on a visible object.
    bool IsRunning() const { return running; }
    bool HasStarted() const { return started; }

    /// Removes it from its object, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Runs the routine up to its first wait. It goes on while the object is hidden and ends with this component.
    void StartRoutine(Routine routine);

    /// Runs the action after some seconds of game time, unless this component is gone by then.
    void After(float seconds, std::function<void()> action);

    /// Ends this component's routines and delayed actions.
    void StopRoutines();

    /// Wraps a callback that uses `this` so that it does nothing once this component is gone.
    template <class Function>
    auto WhileAlive(Function function) const {
        return ::WhileAlive(*this, std::move(function));
    }

private:
    friend class SceneObject;
    friend class World;

    void Create();
    void RefreshRunning();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool dying = false;
};
