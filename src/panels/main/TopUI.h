#pragma once

#include "framework/ui/UIBase.h"
#include "panels/main/RigPool.h"

/// Draws a ripple, over everything else, wherever the screen is pressed.
class TopUI final : public UIBase {
public:
    static void Describe(Bindings<TopUI>& bind);

    void Init() override;
    void Enter() override;
    void MainUpdate() override;

    static void showClickEff(Rig& inSke, Vec3 inPos);

private:
    /// Only ever copied.
    Ref<Rig> mSkeletonClickTemp;
    RigPool mListSke;
};
