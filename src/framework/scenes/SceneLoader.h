#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/scenes/BaseScene.h"

/// Builds a scene and then reports an even progress, one percent a frame, to the scene manager.
class SceneLoader final : public Component {
public:
    void LoadScene(const std::string& scName, SceneState mode);

private:
    Routine Load(std::string sceneName, SceneState mode);
};
