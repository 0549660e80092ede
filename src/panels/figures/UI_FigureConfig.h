#pragma once

#include "panels/figures/FigureList.h"

/// Chooses the explorer for one slot of the expedition team, over the preparation panel.
class UI_FigureConfig final : public FigureList {
public:
    static void Describe(Bindings<UI_FigureConfig>& bind);
    void Init() override;

    void BackBtn();
};
