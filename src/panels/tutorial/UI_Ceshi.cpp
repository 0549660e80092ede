/*
 * Takes a typed number and stores it in GameManager's newCount, then closes itself.
 */
#include "panels/tutorial/UI_Ceshi.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/controls/TextInput.h"
#include "framework/ui/UIManager.h"
#include "museum/scene/GameManager.h"

void UI_Ceshi::Describe(Bindings<UI_Ceshi>& bind) {
    bind.Field("InputField", &UI_Ceshi::InputField);
    bind.Handler("Click", &UI_Ceshi::Click);
}

void UI_Ceshi::Init() {
    SetLayer(LayerMenue::Ceshi);
}

// The field and newCount both go back to 1 on each opening, so an earlier choice does not carry
// over.
void UI_Ceshi::Enter() {
    InputField->SetText("1");
    GameManager::Instance().newCount = 1;
}

void UI_Ceshi::Click() {
    const std::optional<int> step = ParseNumber<int>(InputField->GetText());
    // Failing here comes before the assignment, so bad text leaves newCount unchanged.
    if (!step) Fail("\"{}\" is not a whole number", InputField->GetText());
    GameManager::Instance().newCount = *step;
    UIManager::Instance().CloseUI(Layer());
}
