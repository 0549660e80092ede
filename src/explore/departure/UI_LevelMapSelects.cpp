/*
 * Shows a button for each opened map and passes the choice on. The chosen key is stored in
 * `FigureModule`, where the preparation panel and its backdrop look for it, so it must be written
 * before that panel opens. The way back from the board also ends at this panel, through a callback
 * handed to the scene change.
 */
#include "explore/departure/UI_LevelMapSelects.h"

#include <algorithm>
#include <span>

#include "config/ExpeditionTables.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "explore/board/MapModule.h"
#include "explore/departure/UI_StartExplore.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scenes/CSceneManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Lesson.h"
#include "museum/figures/FigureModule.h"
#include "museum/player/PlayerModule.h"

namespace {

constexpr int kMapButtons = 4;

std::string ButtonName(int map) {
    return fmt::format("Button_{}", map);
}

}  // namespace

void UI_LevelMapSelects::ReturnFromExpedition() {
    // The panel is not opened here but by the callback, which travels with the arguments of the
    // scene change.
    const Callback<> offerMaps = [] { UIManager::Instance().OpenUI<UI_LevelMapSelects>(); };
    CSceneManager::Instance().ChangeScene("MainScene", {"LoadingIn", offerMaps});
}

void UI_LevelMapSelects::Init() {
    SetLayer(LayerMenue::UI);
    SetUICamera(true);
}

void UI_LevelMapSelects::Enter() {
    // All buttons start hidden, so that a button without an opened map stays out of sight.
    for (int map = 1; map <= kMapButtons; ++map) Find(ButtonName(map)).Hide();
    const std::span maps = Module<MapModule>().GetMapConfigDataList();
    // `first()` must not be asked for more rows than there are. With four rows, a level of 6 gives
    // 4 and a negative one gives 0.
    const int opened = std::clamp(Module<PlayerModule>().GetMapLevel(), 0, static_cast<int>(maps.size()));
    for (const MapControlConfigData* row : maps.first(opened)) {
        // The row's key picks the button, not its place in the list: key 2 goes with "Button_2".
        auto& button = Find<Button>(ButtonName(row->Key));
        button.Object().Show();
        button.onClick.Set([map = row->Key] { Choose(map); });
    }
    Find<Button>("CloseMe").onClick.Set(Close);
}

// Takes the effect away first, then leaves the rest to the base class, whose own release must
// still run.
void UI_LevelMapSelects::Release() {
    RemoveLevelSelectEffect();
    UIBase::Release();
}

void UI_LevelMapSelects::Choose(int map) {
    PlaySound(Click::kAction);
    Module<FigureModule>().MapLevel = map;
    Log::Info(fmt::format("{}figureModule.MapLevel", map));
    UIManager::Instance().OpenUI<UI_StartExplore>();
}

void UI_LevelMapSelects::Close() {
    PlaySound(Click::kClose);
    Lesson::StartAfter(Lesson::kExpedition, Lesson::kExplorers);
    Lesson::StartAfter(Lesson::kExplorers, Lesson::kCatalogue);
    UIManager::Instance().CloseUI(LayerMenue::UI);
}

// Removes the earlier effect first, so that the panel holds one at most, under the parent given
// last.
void UI_LevelMapSelects::AddLevelSelectEffect(SceneObject& parent) {
    RemoveLevelSelectEffect();
    levelSelectedEffect =
        ResourceManager::Instance().GetResourceInstantiate("act_levelbtn", &parent, ResourceType::TemplateItem);
}

void UI_LevelMapSelects::RemoveLevelSelectEffect() {
    if (levelSelectedEffect) levelSelectedEffect->Destroy();
    // Clearing the reference lets this run again when there is no effect, as happens on the first
    // call of AddLevelSelectEffect().
    levelSelectedEffect = nullptr;
}
