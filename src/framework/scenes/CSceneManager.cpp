/*
 * Runs one scene change at a time. `ChangeScene` quits the current scene and opens the next, whose
 * `Open` comes back through `LoadScene` with two callbacks. A loaded scene completes at once;
 * otherwise `SceneLoader` reports through `OnLoadProgress` and `OnLevelBaseLoaded`. Until then
 * `isSceneLoadOK` is false and further changes are refused.
 */
#include "framework/scenes/CSceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "framework/scenes/SceneLoader.h"

namespace {
/// World units that the camera must show across.
constexpr float devWidth = 7.5F;
}  // namespace

void CSceneManager::ChangeScene(const std::string& name, const Args& param) {
    const auto scene = sceneDic.find(name);
    if (scene == sceneDic.end()) return Log::Error("scene is null");
    if (IsLoading()) return Log::Warning(fmt::format("the change to {} is refused: a scene is loading", name));
    if (currentScene) currentScene->Quit();
    // Set before `Open`, which may already enter the scene if its layout is loaded.
    currentScene = scene->second.get();
    currentScene->Open(param);
}

bool CSceneManager::LoadScene(const std::string& sceneName, SceneState mode, Callback<> baseLoadedCal,
                              Callback<float> baseProgressCal) {
    if (IsLoading()) return true;
    isSceneLoadOK = false;
    OnBaseLoaded = std::move(baseLoadedCal);
    OnBaseProgress = std::move(baseProgressCal);

    World& world = World::Current();
    if (mode == SceneState::HidePre) {
        world.ActiveScene().Hide();
    } else if (!CheckCurrentScene(sceneName)) {
        world.ActiveScene().Destroy();
    }
    if (SceneObject* loaded = world.FindScene(sceneName)) {
        loaded->Show();
        world.SetActiveScene(*loaded);
        OnLevelBaseLoaded();
    } else {
        Object().GetOrAdd<SceneLoader>().LoadScene(sceneName, mode);
    }
    return true;
}

void CSceneManager::OnLoadProgress(float value) const {
    if (OnBaseProgress) OnBaseProgress(value);
}

void CSceneManager::OnLevelBaseLoaded() {
    isSceneLoadOK = true;
    // The flag is set and the callback taken out before it runs, so it may start another load
    // without its new callback being erased.
    if (const Callback<> loaded = std::exchange(OnBaseLoaded, nullptr)) loaded();
}

bool CSceneManager::CheckCurrentScene(std::string_view sceneName) {
    return World::Current().ActiveScene().name == sceneName;
}

SceneObject* CSceneManager::GetSceneObjByName(std::string_view name) {
    return World::Current().ActiveScene().TryFind(name);
}

void CSceneManager::SetCameraOrthographicSize() {
    auto& camera = World::Current().Find("Main Camera").Get<Camera>();
    const Vec2 screen = World::Current().ScreenSize();
    const float aspect = screen.x / screen.y;
    // The view is 2 * size * aspect wide. At size 5 and aspect 0.5 it shows 5 units, so the size
    // becomes 7.5.
    if (devWidth > 2 * camera.OrthographicSize() * aspect) camera.SetOrthographicSize(devWidth / (2 * aspect));
}

void CSceneManager::MainUpdate() {
    if (currentScene) currentScene->MainUpdate();
}

void CSceneManager::SendSceneEvent(GameEvent eventType, const Args& param) {
    // Every registered scene is asked, not just the current one.
    for (const auto& [name, scene] : sceneDic) {
        const EventTable handlers = scene->CtorEvent();
        if (const auto handler = handlers.find(eventType); handler != handlers.end()) handler->second(param);
    }
}
