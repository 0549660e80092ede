#include "framework/scenes/BaseScene.h"

#include "engine/core/Log.h"
#include "framework/scenes/CSceneManager.h"
#include "framework/ui/UIManager.h"

void BaseScene::OnCreate(const Args& given) {
    param = given;
}

void BaseScene::Quit() {
    UIManager::Instance().CloseAllUI();
}

void BaseScene::Open(const Args& given) {
    PreState = SceneState::ReleasePre;
    OnCreate(given);
    // Scenes live as long as their manager, which keeps these callbacks.
    const auto loaded = [this] {
        // Whatever goes wrong, the loading panel must not stay in the way.
        Attempt([this] { Enter(); });
        UIManager::Instance().SendUIEvent(GameEvent::SCENE_LOAD_COMPLETE);
    };
    const auto progress = [](float share) {
        UIManager::Instance().SendUIEvent(GameEvent::SCENE_LOAD_PROGRESS, {share});
    };
    CSceneManager::Instance().LoadScene(ResName, PreState, loaded, progress);
}
