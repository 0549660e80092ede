/*
 * Links the explorer list to the tutorial, which, while open, receives the description text on
 * entry and the first explorer on request, and lets Lesson follow on after the panel closes.
 */
#include "panels/figures/UI_Figure.h"

#include "engine/scene/Bindings.h"
#include "engine/ui/Text.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/Lesson.h"
#include "museum/Tutorial.h"

void UI_Figure::Describe(Bindings<UI_Figure>& bind) {
    bind.Handler("BackBtn", &UI_Figure::BackBtn);
}

void UI_Figure::Init() {
    SetLayer(LayerMenue::UI);
    SetUICamera(true);
}

void UI_Figure::Enter() {
    FigureList::Enter();
    if (Tutorial* tutorial = Tutorial::Open()) tutorial->tipString = Find<Text>("descText").GetText();
}

void UI_Figure::NewGameStart() {
    // at(0) throws on an empty list, so there must be an explorer to show.
    if (Tutorial* tutorial = Tutorial::Open()) tutorial->figureSetmessage(*SortedFigures().at(0));
}

void UI_Figure::BackBtn() {
    PlaySound(Click::kClose);
    UIManager::Instance().CloseUI(Layer());
    Lesson::StartAfter(Lesson::kExplorers, Lesson::kCatalogue);
}
