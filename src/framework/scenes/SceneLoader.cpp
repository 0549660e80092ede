/*
 * Spreads a scene load over frames as a routine, which ends by telling the scene manager that the
 * scene is ready.
 */
#include "framework/scenes/SceneLoader.h"

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "framework/scenes/CSceneManager.h"

void SceneLoader::LoadScene(const std::string& scName, SceneState mode) {
    StartRoutine(Load(scName, mode));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle.
Routine SceneLoader::Load(std::string sceneName, SceneState mode) {
    // The loading panel gets on screen before the work begins.
    co_await NextFrame{};
    if (mode == SceneState::ReleasePre) World::Current().UnloadScenes();
    World::Current().LoadScene(sceneName);
    co_await NextFrame{};
    for (int percent = 1; percent <= 100; ++percent) {
        CSceneManager::Instance().OnLoadProgress(static_cast<float>(percent) / 100);
        co_await NextFrame{};
    }
    CSceneManager::Instance().OnLevelBaseLoaded();
}
