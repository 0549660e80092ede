#pragma once

#include "framework/ui/UIBase.h"

/// A panel that lists what the expedition has won so far. It grants nothing: each reward was given when it was taken.
class WinningsPanel : public UIBase {
protected:
    void ShowWinnings();
};
