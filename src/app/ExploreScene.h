#pragma once

#include "framework/scenes/BaseScene.h"

/// An expedition's board. Its argument is the key of the map.
class ExploreScene final : public BaseScene {
public:
    void OnCreate(const Args& given) override;
    void Enter() override;
    void Quit() override;
};
