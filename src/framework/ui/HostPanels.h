#pragma once

#include "framework/ui/UIBase.h"

/// Hosts the floating tips. It is never destroyed, so that tips carry on across scene changes.
class UI_TipMsg final : public UIBase {
public:
    void Init() override { SetLayer(LayerMenue::TIPMSG); }
    void Release() override {}
};

/// An empty panel on a layer of its own.
class UI_ScreenBar final : public UIBase {
public:
    void Init() override { SetLayer(LayerMenue::SCREEN_BAR); }
};
