#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class Text;
struct GlobalConfigData;

/// A purse of gold that now and then flies to and fro across its object, and pays for a video.
class FlyingBonus final : public Component {
public:
    static void Describe(Bindings<FlyingBonus>& bind);

    void OnCreated() override;

    /// Takes it out of the air and starts the wait for the next.
    void Reset();
    void UpdateUFO();
    void ShowUfo();
    /// Flies to the other edge.
    void RefreshUfo();
    void OnClickUfo();

private:
    /// To a height by chance at the left (-1) or right (1) edge.
    Tween FlyToEdge(float side);
    void Pay();
    void RestartWait();

    Ref<SceneObject> mBtnUFO;
    Ref<Text> mUfoText;
    const GlobalConfigData* global = nullptr;

    Tween flight;
    /// Seconds for which it still turns round at the edges.
    float ufoLastTime = 0;
    DateTime UFOUpdateStartTime;
    double ufoNowMoney = 0;
};
