#pragma once

#include "museum/halls/BuildingManager.h"

/// Binds the stands when the museum scene has been loaded.
class StartMainGame final : public Component {
public:
    void OnStart() override { BuildingManager::Instance().Init(); }
};
