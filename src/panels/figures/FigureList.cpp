/*
 * Keeps a panel's cards in step with the explorers in the figure store. Reset sorts their rows,
 * copies the first card until there are enough and hands row i to card i.
 */
#include "panels/figures/FigureList.h"

#include <algorithm>

#include "config/ExpeditionTables.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/figures/FigureModule.h"
#include "panels/figures/FigureCard.h"

void FigureList::Enter() {
    PlayPopUpAnimation(Find("mainpanel"));
    Reset();
}

void FigureList::Reset() {
    const auto rows = SortedFigures();
    SceneObject& cards = Find("Content");
    while (cards.ChildCount() < std::ssize(rows)) cards.Child(0).Copy(&cards);
    for (int i = 0; i < std::ssize(rows); ++i) cards.Child(i).Get<FigureCard>().SetMessage(*rows[i]);
}

std::vector<const CharacterConfigData*> FigureList::SortedFigures() {
    const auto& figures = Module<FigureModule>();
    std::vector<const CharacterConfigData*> rows;
    for (const auto& [id, star] : figures.GetFigureStoreDate().characterDic) {
        // An entry without a config row gets no card.
        if (const CharacterConfigData* row = figures.GetCharacterDate(id, star)) rows.push_back(row);
    }
    // Pairs compare by Max first and StarNow second, so (0, 2), (0, 4), (1, 3) is in order. Equal
    // pairs keep the order of the dictionary.
    std::ranges::stable_sort(rows, {},
                             [](const CharacterConfigData* row) { return std::pair(row->Max, row->StarNow); });
    return rows;
}
