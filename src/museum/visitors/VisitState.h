#pragma once

#include <string>

#include "museum/actors/FSMState.h"
#include "museum/visitors/VisitSpotCom.h"

/// Claims a spot, walks there, and cheers or poses until the visit's time is up. Tapping the screen shortens the wait.
class VisitState final : public FSMState {
public:
    VisitState();

    void Reason(BaseActor& actor) override;
    void Act(BaseActor& actor) override;
    void Release() override { currentVisit = nullptr; }

    /// Null until a spot has been claimed.
    const VisitSpotCom* Spot() const { return currentVisit.Get(); }

private:
    void Arrive(BaseActor& actor) const;
    void Admire(BaseActor& actor) const;
    /// Gives the letter of the animations that face the exhibit.
    std::string TurnToExhibit(BaseActor& actor) const;

    Ref<VisitSpotCom> currentVisit;
    /// Seconds between two cheers or poses, and since the last.
    float idelWaitime;
    float idelCurrentime = 0;
};
