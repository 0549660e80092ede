#pragma once

#include "panels/figures/FigureList.h"

/// The list of explorers, from which each is taken to the star-up panel.
class UI_Figure final : public FigureList {
public:
    static void Describe(Bindings<UI_Figure>& bind);
    void Init() override;
    void Enter() override;

    /// Hands the first explorer to the tutorial, for its own copy of the card.
    void NewGameStart();
    void BackBtn();
};
