#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "framework/modules/PlayerAccount.h"

class UIBase;

/// Bursts of coins or diamonds that fly into the currency bar, and the credit at the end of their flight. The credit
/// does not depend on the show: it is made exactly once, even without a bar or when the game ends meanwhile.
class FlyingRewards final : public Component {
public:
    struct Flight {
        ePlayerItem type = ePlayerItem::Null;
        int icons = 0;
        double amount = 0;
        /// The amount flies to the bar too, rather than just rising.
        bool textComeUp = true;
        float duration = 1;
    };

    void Drop(const Flight& flight, const SceneObject& point, bool isUIPoint, UIBase* bar);

    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    static void OutOfGold(const Flight& flight, Vec3 source, UIBase& bar);
    static void FlyIcon(const Flight& flight, Vec3 source, UIBase& bar, int index);
    static void FlyAmount(const Flight& flight, Vec3 source, UIBase& bar);
    void Credit(int ticket);

    std::map<int, Flight> owed;
    int nextTicket = 0;
};
