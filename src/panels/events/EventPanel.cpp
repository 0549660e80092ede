/*
 * Gives the event panels their common frame. `Enter` runs the subclass's `Draw` and then either
 * plays the opening animation or closes the panel. The helpers find parts by fixed names, so each
 * panel's layout must contain the ones that its `Draw` uses.
 */
#include "panels/events/EventPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "museum/events/EventManager.h"
#include "panels/events/EventPicture.h"

void EventPanel::Init() {
    SetLayer(LayerMenue::EVENT);
}

void EventPanel::Enter() {
    // A `Fail` inside `Draw` arrives here as false, so subclasses need no clean-up of their own
    // for missing rows.
    if (Attempt([this] { Draw(); })) return PlayPopUpAnimation(Find("BgPanel"));
    // Nobody will accept this event, and while it counts as open a closing panel raises no other.
    EventManager::Instance().IsOpenEvent = false;
    Close();
}

void EventPanel::ShowTexts(const std::string& title, const std::string& content) const {
    Find<Text>("Title").SetText(title);
    Find<Text>("ContentText").SetText(content);
}

// Captions must go to the returned group, as the other one is hidden.
SceneObject& EventPanel::ShowButtons(bool two) const {
    SceneObject& single = Find("buttonList1");
    SceneObject& pair = Find("buttonList2");
    single.SetActive(!two);
    pair.SetActive(two);
    return two ? pair : single;
}

void EventPanel::SetCaption(const SceneObject& buttons, int index, const std::string& caption) {
    buttons.Child(index).Child(0).Get<Text>().SetText(caption);
}

EventPicture& EventPanel::Illustration() const {
    return Object().Find<EventPicture>("Illustration");
}

void EventPanel::Close() const {
    UIManager::Instance().CloseUI(Layer());
}
