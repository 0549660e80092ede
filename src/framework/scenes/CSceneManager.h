#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/ComponentSingleton.h"
#include "framework/scenes/BaseScene.h"

/// Changes between the scenes behind the loading panel.
class CSceneManager final : public ComponentSingleton<CSceneManager> {
public:
    /// Registers the scenes under their class names.
    template <class... Scenes>
    void Init() {
        (sceneDic.emplace(TypeName<Scenes>(), std::make_unique<Scenes>()), ...);
    }

    /// Quits the current scene and opens the named one. Refused, before anything is quit, while a load runs.
    void ChangeScene(const std::string& name, const Args& param = {});

    /// A scene that is loaded already is only shown, and `baseLoadedCal` runs at once.
    bool LoadScene(const std::string& sceneName, SceneState mode, Callback<> baseLoadedCal,
                   Callback<float> baseProgressCal);
    void OnLoadProgress(float value) const;
    void OnLevelBaseLoaded();
    bool IsLoading() const { return !isSceneLoadOK; }

    static bool CheckCurrentScene(std::string_view sceneName);
    static SceneObject* GetSceneObjByName(std::string_view name);

    /// Widens the view of "Main Camera" if it shows less than the design width.
    static void SetCameraOrthographicSize();

    void MainUpdate();
    void SendSceneEvent(GameEvent eventType, const Args& param);

private:
    Callback<> OnBaseLoaded;
    Callback<float> OnBaseProgress;
    bool isSceneLoadOK = true;
    BaseScene* currentScene = nullptr;
    std::map<std::string, std::unique_ptr<BaseScene>> sceneDic;
};
