#pragma once

#include "framework/ui/UIBase.h"

/// Tells the player that hiring is not open yet.
class UI_HireGuest final : public UIBase {
public:
    static void Describe(Bindings<UI_HireGuest>& bind);

    void OnClickClose();
};
