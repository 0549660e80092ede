#pragma once

#include "engine/scene/Component.h"

class Countdown;
class PlayerModule;
class Motion;

/// The button that now and then offers doubled income for a while, and that counts that income down once it is granted.
class DoubleIncomeOffer final : public Component {
public:
    static void Describe(Bindings<DoubleIncomeOffer>& bind);

    void OnCreated() override;

    /// Takes the offer away and starts the wait for the next.
    void Reset();
    void UpdateDoubleIncome();
    void OnClickDoubleIncome();
    /// The offer's panel has closed, with or without a grant.
    void EndOffer();
    /// Flies the big icon into the button.
    void Celebrate();

private:
    bool IsOffered() const;
    void RollOffer();

    Ref<SceneObject> DoubleIncomePanel;
    Ref<SceneObject> mDoubleIncomeIconBig;
    Ref<Motion> tweenDoubleIncomeIcon;
    Ref<Countdown> txtDoubleIncome;
    Ref<SceneObject> mSkeletonDoubleIncome;
    PlayerModule* player = nullptr;

    /// Seconds until the next roll.
    float DoubleIncomeCDTime = 0;
    /// Seconds for which the offer still stands; the largest float while its panel is open.
    float DoubleIncomeLastTime = 0;
};
