/*
 * Opens the loading screen that suits the way in, then on entry readies the stands and the museum
 * before the main screen goes up. Leaving releases the museum before its buildings, and the base
 * class quits last.
 */
#include "app/MainScene.h"

#include "framework/scenes/UI_Loading.h"
#include "framework/ui/UIManager.h"
#include "museum/halls/BuildingManager.h"
#include "museum/scene/GameManager.h"
#include "panels/gifts/UI_OffLineReward.h"
#include "panels/main/UI_Main.h"

void MainScene::OnCreate(const Args& given) {
    // Main::Init passes no arguments, so the first entry gets LOADING_START.
    const bool inGame = given.AtOr<std::string>(0, "") == "LoadingIn";
    UIManager::Instance().OpenUI<UI_Loading>({inGame ? LOADING_TYPE::LOADING_IN : LOADING_TYPE::LOADING_START});
    BaseScene::OnCreate(given);
    ResName = "MainScene";
}

void MainScene::Enter() {
    // A museum that is entered again without being reloaded has no start-up to bind its stands.
    if (BuildingManager::Instance().GetBuildingList().empty()) BuildingManager::Instance().Init();
    GameManager::Instance().Init();
    UI_OffLineReward::OfferOver(UIManager::Instance().OpenUI<UI_Main>());
    // Runs last, so that the callback finds the main screen open; an absent one is skipped.
    if (const Callback<> action = param.AtOr<Callback<>>(1, nullptr)) action();
}

void MainScene::Quit() {
    GameManager::Instance().Release();
    BuildingManager::Instance().ReleaseS();
    BaseScene::Quit();
}
