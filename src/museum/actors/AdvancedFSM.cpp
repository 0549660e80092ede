#include "museum/actors/AdvancedFSM.h"

#include <algorithm>

void AdvancedFSM::AddFSMState(std::shared_ptr<FSMState> state) {
    if (!state || std::ranges::find(fsmStates, state->ID(), &FSMState::ID) != fsmStates.end()) return;
    if (fsmStates.empty()) {
        currentState = state;
        currentStateID = state->ID();
    }
    fsmStates.push_back(std::move(state));
}

void AdvancedFSM::DeleteState(FSMStateID id) {
    std::erase_if(fsmStates, [id](const auto& state) { return state->ID() == id; });
}

void AdvancedFSM::PerformTransition(FSMStateID id) {
    currentStateID = id;
    const auto state = std::ranges::find(fsmStates, id, &FSMState::ID);
    if (state == fsmStates.end()) return;
    currentState = *state;
    currentState->ResetFSMState();
}

void AdvancedFSM::PerformTransition(Transition trans, int stateIndex) {
    const std::vector<FSMStateID>* outputs = currentState ? currentState->GetOutputState(trans) : nullptr;
    if (outputs) PerformTransition(outputs->at(static_cast<std::size_t>(stateIndex)));
}

void AdvancedFSM::ReleaseStates() {
    currentState = nullptr;
    for (const auto& state : fsmStates) state->Release();
    fsmStates.clear();
}
