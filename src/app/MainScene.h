#pragma once

#include "framework/scenes/BaseScene.h"

/// The museum. Its arguments are none, or "LoadingIn" and a `Callback<>` to run once the main screen is up.
class MainScene final : public BaseScene {
public:
    void OnCreate(const Args& given) override;
    void Enter() override;
    void Quit() override;
};
