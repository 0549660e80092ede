#pragma once

#include <memory>
#include <vector>

#include "museum/actors/FSM.h"
#include "museum/actors/FSMState.h"

/// A list of states of which one is current. A request that makes no sense changes nothing.
class AdvancedFSM : public FSM {
public:
    /// Shared, because a state may release its own machine while it runs.
    std::shared_ptr<FSMState> CurrentState() const { return currentState; }
    FSMStateID CurrentStateID() const { return currentStateID; }

    /// The first state added becomes the current one.
    void AddFSMState(std::shared_ptr<FSMState> state);
    void DeleteState(FSMStateID id);

    /// Enters a state. With an id that none has, only `CurrentStateID` changes.
    void PerformTransition(FSMStateID id);
    /// Enters one of the states that the current one lists for the transition.
    void PerformTransition(Transition trans, int stateIndex);

protected:
    void ReleaseStates();

private:
    std::vector<std::shared_ptr<FSMState>> fsmStates;
    FSMStateID currentStateID = FSMStateID::None;
    std::shared_ptr<FSMState> currentState;
};
