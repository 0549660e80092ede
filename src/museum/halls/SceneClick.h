#pragma once

#include "engine/scene/SceneObject.h"
#include "museum/actors/AnimatedActor.h"

struct EggConfigData;

/// A decoration that, once click stars are unlocked, tries now and then to show one, until it has. Its object is named
/// as its row in the Egg table.
class SceneClick final : public AnimatedActor {
public:
    static void Describe(Bindings<SceneClick>& bind);

    void OnStart() override;
    void OnFrame() override;

    /// One attempt.
    void CreateEft();
    /// Works on a hidden decoration too, which has never started.
    void CreateClickStar();
    bool IsEffectExsit() const { return static_cast<bool>(clickEtf); }
    void ResetCd();

private:
    /// A star was made, so there are no further attempts.
    bool waiteCd = false;
    float currentTime = 0;
    Ref<SceneObject> clickEtf;
    const EggConfigData* ConfigData = nullptr;
    /// For a decoration that stays hidden: the one on show in its place, which then gets its star.
    Ref<SceneClick> standIn;
};
