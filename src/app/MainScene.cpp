#include "app/MainScene.h"

#include "framework/scenes/UI_Loading.h"
#include "framework/ui/UIManager.h"

void MainScene::OnCreate(const Args& given) {
    const bool inGame = given.AtOr<std::string>(0, "") == "LoadingIn";
    UIManager::Instance().OpenUI<UI_Loading>({inGame ? LOADING_TYPE::LOADING_IN : LOADING_TYPE::LOADING_START});
    BaseScene::OnCreate(given);
    ResName = "MainScene";
}

void MainScene::Enter() {
    if (const Callback<> action = param.AtOr<Callback<>>(1, nullptr)) action();
}

void MainScene::Quit() {
    BaseScene::Quit();
}
