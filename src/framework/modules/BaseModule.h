#pragma once

#include "framework/modules/GameModuleManager.h"

/// Base of a data module: a part of the game's state that the registry owns for the whole run.
class BaseModule {
public:
    virtual ~BaseModule() = default;

    /// Overrides call this and then read their save file.
    virtual void Init(GameModuleManager& registry) { moduleManager = &registry; }
    virtual void OnUpdate() {}
    virtual void ReadData() {}
    virtual void SaveData() {}
    virtual void ResetData() {}

    template <class T>
    T& GetModule() const {
        return moduleManager->GetModule<T>();
    }

private:
    GameModuleManager* moduleManager = nullptr;
};
