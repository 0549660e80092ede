/*
 * Closes the explorer choice with its sound and then, if the preparation panel exists, has it
 * update its configuration, so that it is refreshed after each choice that ends through this
 * button.
 */
#include "panels/figures/UI_FigureConfig.h"

#include "engine/scene/Bindings.h"
#include "explore/departure/UI_StartExplore.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"

void UI_FigureConfig::Describe(Bindings<UI_FigureConfig>& bind) {
    bind.Handler("BackBtn", &UI_FigureConfig::BackBtn);
}

void UI_FigureConfig::Init() {
    SetLayer(LayerMenue::UI_TIP);
    SetUICamera(true);
}

void UI_FigureConfig::BackBtn() {
    PlaySound(Click::kClose);
    UIManager::Instance().CloseUI(Layer());
    if (auto* preparation = UIManager::Instance().GetResUI<UI_StartExplore>()) preparation->UpdateConfiguration();
}
