#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"

/// The words of the floating tips on the screen.
inline std::vector<std::string> TipsShown() {
    std::vector<std::string> tips;
    const UIBase* host = UIManager::Instance().GetUI("UI_TipMsg");
    if (!host) return tips;
    for (const Text* text : host->Object().AllBelow<Text>()) {
        if (text->Object().IsVisible()) tips.push_back(text->GetText());
    }
    return tips;
}
