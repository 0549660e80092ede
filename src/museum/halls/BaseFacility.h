#pragma once

#include "museum/actors/AnimatedActor.h"

struct ExhibitConfigData;

/// The furniture that a hall gains once it is open and equipped.
class BaseFacility final : public AnimatedActor {
public:
    /// Hides its six "Level" objects.
    void Init() override;

    /// With `state`, opens the row's visit spot and shows the facility; without, hides it.
    void SetFacilityView(const ExhibitConfigData& data, bool state);
    void UnLockFacility() { PlayAnimation(0, "star2", false); }
    void LockFacility() { PlayAnimation(0, "heibai", false); }

    /// The hall's number, from 1.
    int ID = 0;
};
