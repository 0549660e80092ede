/*
 * Answers requests from panels and other callers by passing them on to the player, the exhibits,
 * the tutorial or the scene. Nothing is stored here; each call looks up what it needs at that
 * moment.
 */
#include "config/MuseumTables.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Camera.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Tutorial.h"
#include "museum/figures/FigureModule.h"
#include "museum/halls/SceneClick.h"
#include "museum/player/PlayerModule.h"
#include "museum/scene/GameManager.h"

void GameManager::GetCultivatRedPointState() {
    const PlayerModule& player = playerData();
    bool affordable = false;
    for (std::size_t line = 0; line < PlayerModule::kCultivateLines; ++line) {
        const DecoConfigData* row = player.CurrentCultivateRow(line);
        // Lines without a row or with a cost of 0 do not count. With 60 diamonds and costs of 0,
        // 50 and 80, the 50 alone makes the result true.
        affordable |= row && row->UpCostCount > 0 && player.Diamond() >= row->UpCostCount;
    }
    // Sent for false as well, so the main screen also learns when nothing is affordable any more.
    UIManager::Instance().SendUIEvent(GameEvent::REFRESH_MAIN_REDPOINT, {affordable});
}

void GameManager::TriggerGuid() {
    if (Tutorial* tutorial = Tutorial::Open()) tutorial->OnClickBtnClickGuide();
}

void GameManager::EnterNewGame(int guideID) {
    playerData().doGuide(guideID);
}

void GameManager::OpenStarExplore(int level) {
    figureData().OpenStarExplore(level);
}

void GameManager::Add2_1ClickEffect() {
    // Needs `Init` to have found the map.
    PathObject().Find<SceneClick>("SceneExhibitionStand/pos_1002/Stand/Level2_1/kl_anim").CreateClickStar();
}

void GameManager::CameraMove() {
    SceneObject& camera = Camera::Main().Object();
    Tween::Sequence(camera)
        .Append(Tween::MoveY(camera, -1, 1))
        .Append(Tween::MoveY(camera, 3, 2))
        .Append(Tween::MoveY(camera, 0, 1.5F));
}

FigureModule& GameManager::figureData() const {
    return Module<FigureModule>();
}
