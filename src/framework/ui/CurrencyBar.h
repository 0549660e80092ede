#pragma once

#include "engine/core/Math.h"
#include "framework/modules/PlayerAccount.h"

/// What the framework needs of the panel "MoneyBar". Positions are screen points.
class CurrencyBar {
public:
    virtual void OnReset() = 0;
    virtual void ShakeIcon(ePlayerItem inType) = 0;
    virtual Vec3 GetGoldIconPosition() const = 0;
    virtual Vec3 GetDiamondIconPosition() const = 0;
    virtual Vec3 GetGoldTextPosition() const = 0;
    virtual Vec3 GetDiamondTextPosition() const = 0;

protected:
    ~CurrencyBar() = default;
};
