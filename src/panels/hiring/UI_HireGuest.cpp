/*
 * Handles the close button by playing the closing sound before going back through BackToUI.
 */
#include "panels/hiring/UI_HireGuest.h"

#include "engine/scene/Bindings.h"
#include "framework/resources/AudioManager.h"

void UI_HireGuest::Describe(Bindings<UI_HireGuest>& bind) {
    bind.Handler("OnClickClose", &UI_HireGuest::OnClickClose);
}

void UI_HireGuest::OnClickClose() {
    PlaySound(Click::kClose);
    BackToUI();
}
