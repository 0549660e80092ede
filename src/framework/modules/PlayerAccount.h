#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Seam.h"

enum class ePlayerItem { Null, Gold, Diamond, Max };

/// The little that the framework needs of the player's state; reached through `Seam<PlayerAccount>`.
class PlayerAccount {
public:
    virtual double Gold() const = 0;
    virtual void SetGold(double gold) = 0;
    virtual double Diamond() const = 0;
    virtual void SetDiamond(double diamonds) = 0;
    /// Gold per second while the game is closed.
    virtual double OfflineIncome() const = 0;

    /// The last moment at which the game ran.
    virtual DateTime OfflineTime() const = 0;
    /// The moment of the last daily reset.
    virtual DateTime LoadingTime() const = 0;
    virtual void SetLoadingTime(DateTime time) = 0;
    virtual void CleanTask() = 0;

    virtual float BGMVolume() const = 0;
    virtual float AudioVolume() const = 0;

protected:
    ~PlayerAccount() = default;
};
