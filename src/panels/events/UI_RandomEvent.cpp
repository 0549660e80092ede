/*
 * Puts the current event's question and passes the answer on. Each button hands one of the row's
 * two effect keys to `Answer`, which opens the outcome panel with the row found and the event's
 * type. The event still counts as open meanwhile; the outcome panel ends it.
 */
#include "panels/events/UI_RandomEvent.h"

#include "config/ConfigDataManager.h"
#include "config/ItemTables.h"
#include "engine/scene/Bindings.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/events/EventManager.h"
#include "museum/scene/GameManager.h"
#include "panels/events/EventPicture.h"
#include "panels/events/UI_RandomWaJueEvent.h"

namespace {

constexpr int kChooseAnswerGuide = 102;

}  // namespace

void UI_RandomEvent::Describe(Bindings<UI_RandomEvent>& bind) {
    bind.Handler("OnClickDoubleLeft", &UI_RandomEvent::OnClickDoubleLeft);
    bind.Handler("OnClickDoubleRight", &UI_RandomEvent::OnClickDoubleRight);
}

void UI_RandomEvent::OnClickDoubleLeft() {
    Answer(EventMode->Effect1);
}

void UI_RandomEvent::OnClickDoubleRight() {
    Answer(EventMode->Effect2);
}

void UI_RandomEvent::Draw() {
    const EventManager& events = EventManager::Instance();
    EventType = param.At<int>(0);
    EventMode = events.Eventdata;
    // The button handlers use `EventMode` unchecked, so the panel must not stay open without it.
    if (!EventMode) Fail("the event to be asked has no row");

    ShowTexts(EventMode->EventTitle, EventMode->EventDes);
    Illustration().ShowQuestion(EventType, EventMode->Key);
    const SceneObject& buttons = ShowButtons(events.SelectOneOrTwo());
    SetCaption(buttons, 0, EventMode->Text1);
    if (events.SelectOneOrTwo()) SetCaption(buttons, 1, EventMode->Text2);

    if (EventType == kExploreEvent) GameManager::Instance().EnterNewGame(kChooseAnswerGuide);
}

void UI_RandomEvent::Answer(int effectKey) {
    PlaySound(Click::kClose);
    // May be null for an unknown key. The outcome panel then fails to draw, ends the event and
    // closes itself.
    const EffectConfigData* outcome = Table<EffectConfigDatabase>().GetDataByKey(effectKey);
    // Both panels share the event layer, and closing goes by layer, so closing after opening would
    // hit the outcome panel.
    Close();
    UIManager::Instance().OpenUI<UI_RandomWaJueEvent>({outcome, EventType});
    GameManager::Instance().TriggerGuid();
}
