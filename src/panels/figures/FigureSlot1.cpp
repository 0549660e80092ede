/*
 * Marks explorers who are already in the team, and on a tap writes this card's explorer into the
 * team list at `indexClick`, then has the chooser redraw its cards.
 */
#include "panels/figures/FigureSlot1.h"

#include <algorithm>

#include "config/ExpeditionTables.h"
#include "engine/scene/Bindings.h"
#include "framework/modules/GameModuleManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "museum/figures/FigureModule.h"
#include "panels/figures/UI_FigureConfig.h"

void FigureSlot1::Describe(Bindings<FigureSlot1>& bind) {
    bind.Handler("OnClick", &FigureSlot1::OnClick);
}

void FigureSlot1::SetMessage(const CharacterConfigData& row) {
    // Stores the row first, because IsShow compares the team with its ID.
    FigureCard::SetMessage(row);
    ShowMarkInsteadOfButton(IsShow());
}

bool FigureSlot1::IsShow() const {
    return std::ranges::any_of(Module<FigureModule>().conFigdateList, [this](const CharacterConfigData* member) {
        return member && member->ID == GetDate()->ID;
    });
}

void FigureSlot1::OnClick() {
    PlaySound(Click::kAction);
    auto& figures = Module<FigureModule>();
    // Earlier slots that are still missing are filled with the id 0, so that positions match
    // slots. With one member and slot 2, the list becomes that member, 0 and this explorer; an
    // existing slot is replaced instead.
    const int slot = figures.indexClick;
    while (std::ssize(figures.conFigdateList) < slot) figures.AddConfig(0);
    if (slot < std::ssize(figures.conFigdateList)) {
        figures.replaceConfig(GetDate()->ID, slot);
    } else {
        figures.AddConfig(GetDate()->ID);
    }
    if (auto* chooser = UIManager::Instance().GetResUI<UI_FigureConfig>()) chooser->Reset();
}
