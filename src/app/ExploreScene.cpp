/*
 * Opens the loading screen before the base class takes the arguments. On entry it puts up the
 * board's screen, then its map and skills; on leaving it clears event effects and skill state
 * before the base class quits.
 */
#include "app/ExploreScene.h"

#include "explore/board/MapManager.h"
#include "explore/screen/UI_Explore.h"
#include "explore/skills/SkillManager.h"
#include "framework/scenes/UI_Loading.h"
#include "framework/ui/UIManager.h"
#include "museum/events/EventEffectManager.h"

void ExploreScene::OnCreate(const Args& given) {
    UIManager::Instance().OpenUI<UI_Loading>({LOADING_TYPE::LOADING_IN});
    BaseScene::OnCreate(given);
    ResName = "ExploreScene";
}

void ExploreScene::Enter() {
    UIManager::Instance().OpenUI<UI_Explore>();
    MapManager::Instance().Init(param.At<int>(0));
    SkillManager::Instance().Init();
}

void ExploreScene::Quit() {
    EventEffectManager::Instance().Release();
    SkillManager::Instance().ResetSkillInfomation();
    BaseScene::Quit();
}
