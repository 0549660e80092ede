#pragma once

#include <string>

#include "framework/ui/GameEvent.h"

/// What becomes of the scene before: it is unloaded, or hidden beside the new one.
enum class SceneState { ReleasePre, HidePre };

/// The logic around one scene's layout: what happens before it loads, once it has, and when it is left.
class BaseScene {
public:
    virtual ~BaseScene() = default;

    /// Overrides call this and then set `ResName`.
    virtual void OnCreate(const Args& given);
    virtual void Enter() {}
    virtual void MainUpdate() {}
    virtual EventTable CtorEvent() { return {}; }
    /// Closes all panels. Overrides call this last.
    virtual void Quit();

    /// Loads the scene, telling the open panels how far it is, and enters it.
    void Open(const Args& given);

    /// The name of the scene's layout.
    std::string ResName;
    SceneState PreState = SceneState::ReleasePre;

protected:
    Args param;
};
