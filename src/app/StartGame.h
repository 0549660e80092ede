#pragma once

#include "app/Main.h"

/// Stands in the first scene and sets the start-up going.
class StartGame final : public Component {
public:
    void OnStart() override { Main::Instance().StartGame(); }
};
