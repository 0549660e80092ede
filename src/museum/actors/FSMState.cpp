/*
 * Clears a state's progress on entry and looks up where its transitions lead.
 */
#include "museum/actors/FSMState.h"

void FSMState::ResetFSMState() {
    currenTime = 0;
    moveOver = false;
    ChangeState = false;
}

const std::vector<FSMStateID>* FSMState::GetOutputState(Transition transition) const {
    const auto found = map.find(transition);
    return found != map.end() ? &found->second : nullptr;
}
